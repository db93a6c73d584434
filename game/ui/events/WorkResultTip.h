#pragma once
// The result dialog's view: one of six panels, its heads, text, the animated
// stat rows or love gains and the money line; confirming calls the model back.
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"
#include "game/ui/parts/ResultDialogModel.h"

namespace hl {

class WorkResultTip : public eng::Cloneable<WorkResultTip, BaseView> {
 public:
  const char* typeName() const override { return "WorkResultTip"; }

  void SetModel(ResultDialogModel model);
  const ResultDialogModel& model() const { return model_; }
  int indexchildpanel = 0;

  void onCreate() override;
  void InitPanel() override;
  void Hide() override;

  void ShowChildPanel(int n);
  void DeleteScrollChild();

 private:
  void FillRows(eng::Node& panel);
  void FillGains(eng::Node& panel);
  void FillMoney(eng::Node& panel);
  void PlayStatsAnim();

  ResultDialogModel model_;
  std::vector<eng::Node*> _child;
  bool answered_ = false;
};

// Opens the result dialog with the model; false when its panel is missing.
bool ShowResultDialog(ResultDialogModel model);
// The loan-repaid notice (panel 4) after the last instalment; its button closes it.
bool ShowLoanRepaidDialog();

}  // namespace hl
