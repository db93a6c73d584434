#pragma once
// What the achievements screen lists: each achievement with its threshold and
// the family's count of children ever born.
#include <functional>
#include <string>
#include <vector>

namespace hl {

struct AchievementCard {
  int id = 0;
  std::string title, text;
  int type = 0;       // AcheveEnum: picks the icon
  int threshold = 1;  // children born to reach it
};

struct AchievementsModel {
  int buildBaby = 0;
  std::vector<AchievementCard> cards;  // in table order
  std::function<void()> onClose;
};

// Cards in the order the screen lists them: unreached first, then reached, each
// group keeping its order.
std::vector<AchievementCard> ListingOrder(const AchievementsModel& model);
// The icon of an achievement type ("" for an unknown type: the template's stays).
const char* AchievementIcon(int type);

}  // namespace hl
