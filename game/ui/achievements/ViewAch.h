#pragma once
// The achievements screen's view: one card per achievement with its progress,
// built one after another; the close button hands back to the model.
#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"
#include "game/ui/achievements/AchievementsModel.h"

namespace hl {

class ViewAch : public eng::Cloneable<ViewAch, BaseView> {
 public:
  const char* typeName() const override { return "ViewAch"; }

  void SetModel(AchievementsModel model) { model_ = std::move(model); hasModel_ = true; }
  const AchievementsModel& model() const { return model_; }

  void onCreate() override;
  void InitPanel() override;
  void Hide() override { DeleteCentorChild(); }
  void DeleteCentorChild();

 private:
  void CreaterScollViewChild();
  void InitAcheve(eng::Node& card, const AchievementCard& data);
  // With nothing handed in, the screen lists the table against the saved count.
  AchievementsModel FromTables() const;
  AchievementsModel model_;
  bool hasModel_ = false;
  int showing_ = 0;  // counts showings, so a list still being built for an old one stops
};

bool ShowAchievements(AchievementsModel model);

}  // namespace hl
