#pragma once
// The job interview's view: the member's head, the offer lines with their
// met/not-met marks and the option buttons; an advertisement re-roll only
// replaces the offer lines.
#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"
#include "game/ui/careers/InterviewModel.h"

namespace hl {

class WorkInterViewTip : public eng::Cloneable<WorkInterViewTip, BaseView> {
 public:
  const char* typeName() const override { return "WorkInterViewTip"; }

  void SetModel(InterviewModel model);
  const InterviewModel& model() const { return model_; }

  void InitPanel() override;
  void Hide() override { DeleteChildObj(); }
  // Shows a new offer (after a rewarded advertisement); head, texts and buttons stay.
  void ReflushWorkData(const InterviewOffer& offer);
  void DeleteChildObj();

 private:
  void InitChildBtn();
  InterviewModel model_;
  bool answered_ = false;
  int showing_ = 0;  // counts showings, so a list still being built for an old one stops
};

bool ShowInterviewDialog(InterviewModel model);
// False when the interview is not open.
bool RefreshInterviewOffer(const InterviewOffer& offer);

}  // namespace hl
