/*
 * Draws one stat row of a result and animates it from the old value to the new. InitChildStats
 * must come first: it stores the row and shows the value before the change. StartSway then counts
 * from there to the final value while the change text pops.
 */
#include "game/ui/events/WorkResultChildStats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/ui/panels/Anim.h"
#include "game/model/GameConfigSetting.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

std::string StatChangeText(int change) {
  if (change > 0) return "<color=#07911C>+" + std::to_string(change) + "</color>";
  // The minus sign is written by hand, so abs keeps it single: -5 gives "-5", not "--5".
  return "<color=#D71100>-" + std::to_string(std::abs(change)) + "</color>";
}

void WorkResultChildStats::InitChildStats(const StatRowModel& row) {
  row_ = row;
  eng::Node& root = *node();
  const StatInfo& stat = StatOf(row.statType);
  ui::SetSprite(root, "image", stat.icon);
  ui::SetText(root, "txtName", ui::Lang(stat.nameKey));
  ui::SetSprite(root, "uiColorTrack/uiColorImg", stat.barFill);
  // Starts at the value before the change: 60 after +5 starts at 55. The clamp keeps the start
  // within the stat's range.
  ShowValue(std::clamp(row.value - row.change, 0, stat.maximum));
  ui::SetText(root, "txtAdd", StatChangeText(row.change));
  ui::SetActive(root, "rolebg", row.showHead);
  if (row.showHead) {
    const HeadModel& p = row.person;
    // Death comes before sex: a dead person gets the dark background either way.
    ui::SetSprite(root, "rolebg", !p.alive ? "family/node_bg_dark" : p.sex == 1 ? "family/node_bg_girl" : "family/node_bg_boy");
    if (auto sprite = PlayerPrefsMgr::Instance().GetIconSpriteIndex(p.sex, p.phase, p.icon, p.alive))
      if (auto* icon = eng::findComponent<eng::Image>(root, "rolebg/roleIcon")) icon->setSprite(sprite);
  }
}

void WorkResultChildStats::ShowValue(int value) {
  // Remembered because StartSway begins its count at the value now shown.
  shown_ = value;
  ui::SetText(*node(), "txtCount", std::to_string(value));
  if (auto* bar = eng::findComponent<eng::Image>(*node(), "uiColorTrack/uiColorImg"))
    bar->fillAmount = std::clamp(value / float(StatOf(row_.statType).maximum), 0.0f, 1.0f);
}

void WorkResultChildStats::StartSway() {
  // Without a change the row already shows its final value.
  if (row_.change == 0) return;
  using GC = GameConfigSetting;
  const int to = std::clamp(row_.value, 0, StatOf(row_.statType).maximum);
  // Rounds to the nearest whole number; cutting off the fraction could leave the count one short.
  engine()->tweens().counter(node(), float(shown_), float(to), GC::statsAddnumTime,
                             [this](float v) { ShowValue(static_cast<int>(std::lround(v))); });
  PopStatChange(node()->find("txtAdd"));
}

void PopStatChange(eng::Node* change) {
  if (!change) return;
  using GC = GameConfigSetting;
  // Set at once, so a pop begins at the resting size even if an earlier one left the text
  // enlarged. Growing and shrinking take half of statsAddnumTime each, which matches the length of
  // the count.
  change->scale = GC::statsVectorTwo3;
  anim::scaleTo(change, GC::statsVectorOne3, GC::statsAddnumTime / 2, anim::Ease::InOutQuad, [change] {
    anim::scaleTo(change, GC::statsVectorTwo3, GC::statsAddnumTime / 2, anim::Ease::InOutQuad);
  });
}

}  // namespace hl
