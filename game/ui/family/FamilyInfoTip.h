#pragma once
// The member panel's view: portrait, name, age, sex and income, the four stat
// bars with their boost buttons, home comfort, pet, occupation with its
// proficiency and post, and the life log, newest first.
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/family/MemberInfoModel.h"
#include "game/ui/panels/BaseView.h"

namespace hl {

class FamilyInfoTip : public eng::Cloneable<FamilyInfoTip, BaseView> {
 public:
  const char* typeName() const override { return "FamilyInfoTip"; }

  void onCreate() override;
  // Fills the panel from the records of the person its system shows.
  void InitPanel() override;
  // The log rows go with the closing.
  void Hide() override { DeleteLogRows(); }
  // Income, stat bars, numbers and boost buttons, and proficiency, read again.
  void ReflushStats();

  // A boost button: 1 intelligence, 2 charm, 3 health, 4 happiness.
  void OnBtnClickAddStats(int statsid);
  void OnBtnClose();

  const MemberInfoModel& model() const { return model_; }

 private:
  bool ReadModel();
  void ShowPerson();
  void ShowStats();
  void ShowHome();
  void ShowOccupation();
  void ShowLog();
  void DeleteLogRows();

  MemberInfoModel model_;
  std::vector<eng::Node*> logRows_;
};

}  // namespace hl
