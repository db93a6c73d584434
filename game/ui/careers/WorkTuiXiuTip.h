#pragma once
// The death and end notices' view: title, heads, text, the stat and money
// lines of a death, and the confirm button.
#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"
#include "game/ui/careers/NoticeModel.h"

namespace hl {

class WorkTuiXiuTip : public eng::Cloneable<WorkTuiXiuTip, BaseView> {
 public:
  const char* typeName() const override { return "WorkTuiXiuTip"; }

  void SetModel(NoticeModel model);
  const NoticeModel& model() const { return model_; }

  void onCreate() override;
  void InitPanel() override;
  void Hide() override;
  void ShowIndexPanel(int indexID);

 private:
  NoticeModel model_;
  bool answered_ = false;
};

bool ShowNotice(NoticeModel model);

// "+ 5" or "- 10", the stat line of a death notice.
std::string NoticeStatText(int change);
// "<color=#D71100>-$1.5K</color>" below 1, "<color=#07911C>$1.5K</color>" otherwise.
std::string NoticeMoneyText(long long money);

}  // namespace hl
