#pragma once
// What the death notice (panel 1) and the end notice (panel 2) show; filled by
// the outcome rules from the result.
#include <functional>
#include <string>
#include <vector>

#include "game/ui/parts/HeadModel.h"

namespace hl {

struct NoticeModel {
  int panel = 1;  // 1 death notice, 2 end notice
  std::string title;
  std::string text;  // may hold "xx", "po" and "mz"
  std::vector<HeadModel> heads;
  int statType = 0;    // the stat line of a death (0 hides it)
  int statChange = 0;
  long long money = 0;  // money the death brings; 0 hides the line
  std::function<void()> onConfirm;
  std::function<void(int)> onHead;
};

}  // namespace hl
