/*
 * Ties each panel's asset name to its PanelManager slot and to a function that fetches its dialog
 * system. Game's constructor walks the rows to instantiate "panels/" plus the name, then hands the
 * same list to PanelManager::UseDialogs.
 */
#include "game/shell/DialogTable.h"

#include "game/shell/DialogSystems.h"
#include "game/ui/panels/PanelManager.h"

namespace hl {

namespace {
// Gives all systems one function type, so a row can hold a plain pointer; T::Instance() runs when
// that pointer is called, not while the table is built.
template <class T>
SystemBase& sys() {
  return T::Instance();
}
using PM = PanelManager;
}  // namespace

const DialogList& DialogTable() {
  // Panels are instantiated in row order, which is not the order of the numbers: uiMain comes
  // first with 2, uiLoading near the end with 1. Rows with a system use 1 to 20 once each.
  // gifImage has a null function, so test it before calling.
  static const DialogList table{{
      {"uiMain", &PM::uiMain, sys<MainSystem>, 2, false},
      {"uiHose", &PM::uiHose, sys<HoseSystem>, 4, true},
      {"uiLove", &PM::uiLove, sys<LoveSystem>, 3, true},
      {"uiCreaterFamily", &PM::uiCreaterFamily, sys<CreaterFamilySystem>, 6, true},
      {"uiFamilyInfoTip", &PM::uiFamilyInfoTip, sys<FamilyInfoTipSystem>, 7, true},
      {"uiHoseFamilyTip", &PM::uiHoseFamilyTip, sys<HoseFamilyTipSystem>, 5, true},
      {"uiFamilyAddChildTip", &PM::uiFamilyAddChildTip, sys<UnitAddChildTipSystem>, 17, true},
      {"uiLockUnitTip", &PM::uiLockUnitTip, sys<LockUnitTipSystem>, 18, true},
      {"uiStatisticsTip", &PM::uiStatisticsTip, sys<StatisticsTipSystem>, 14, true},
      {"uiSetting", &PM::uiSetting, sys<SettingSystem>, 15, true},
      {"uiViewSave", &PM::uiViewSave, sys<SaveSystem>, 16, true},
      {"uiViewAcheve", &PM::uiViewAcheve, sys<AchSystem>, 19, true},
      {"uiInputFamilyNameTip", &PM::uiInputFamilyNameTip, sys<InputFamilyNameTipSystem>, 10, true},
      {"uiUpStatsToAdsTip", &PM::uiUpStatsToAdsTip, sys<UpStatsToAdsTipSystem>, 13, true},
      {"uiWorkJiLieTip", &PM::uiWorkJiLieTip, sys<WorkJiLieTipSystem>, 8, true},
      {"uiWorkInterViewTip", &PM::uiWorkInterViewTip, sys<WorkInterViewTipSystem>, 9, true},
      {"uiWorkTuiXiuTip", &PM::uiWorkTuiXiuTip, sys<WorkTuiXiuTipSystem>, 11, true},
      {"uiWorkResultTip", &PM::uiWorkResultTip, sys<WorkResultTipSystem>, 12, true},
      {"uiViewGuide", &PM::uiViewGuide, sys<GuideSystem>, 20, true},
      {"uiLoading", &PM::uiLoading, sys<LoadSystem>, 1, false},
      {"gifImage", &PM::gifImage, nullptr, 0, false},
  }, sys<LoadSystem>};
  return table;
}

}  // namespace hl
