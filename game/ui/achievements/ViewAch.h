#pragma once
// The achievements screen's view: one card per saved achievement record, in
// the rules' order (unreached first), built one after another.
#include <memory>

#include "engine/scene/Component.h"
#include "game/model/SaveRecords.h"
#include "game/ui/panels/BaseView.h"

namespace hl {

class ViewAch : public eng::Cloneable<ViewAch, BaseView> {
 public:
  const char* typeName() const override { return "ViewAch"; }

  void onCreate() override;
  // Hides the card template and removes the cards of the last showing.
  void InitPanel() override;
  void Hide() override { DeleteCentorChild(); }
  void DeleteCentorChild();
  void OnBtnClose();
  // The cards of AchSystem's list, against the children ever born.
  void CreaterScollViewChild();

 private:
  void InitAcheve(eng::Node& card, const AcheveData& data, int buildBaby);
  int showing_ = 0;  // counts showings, so a list still being built for an old one stops
};

// The icon of an achievement type ("" for an unknown type: the template's stays).
const char* AchievementIcon(int type);

}  // namespace hl
