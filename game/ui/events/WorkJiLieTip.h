#pragma once
// The event dialog's view: shows the sub-panel of the model's form, its title,
// heads, text and buttons, and hands taps back through the model's callbacks.
#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"
#include "game/ui/parts/EventDialogModel.h"

namespace hl {

class WorkJiLieTip : public eng::Cloneable<WorkJiLieTip, BaseView> {
 public:
  const char* typeName() const override { return "WorkJiLieTip"; }

  void SetModel(EventDialogModel model);
  const EventDialogModel& model() const { return model_; }
  int mCountIndex = 0;

  void onCreate() override;
  void InitPanel() override;
  void Hide() override;

  void ShowChildPanel(int count);
  void DeleteScrollChild();

 private:
  void CreaterScollViewChild();
  void FillPromotion(eng::Node& panel);
  // One answer per showing: a second tap during the closing fade is ignored.
  void Answer(const std::function<void()>& fn);

  EventDialogModel model_;
  bool answered_ = false;
  int showing_ = 0;  // counts showings, so a list still being built for an old one stops
};

// Opens the event dialog with the model; false when its panel is missing.
bool ShowEventDialog(EventDialogModel model);

}  // namespace hl
