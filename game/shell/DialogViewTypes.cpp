/*
 * Gives the scene loader a factory for each dialog component, stored under a string name.
 * RegisterGameComponentTypes calls this early in Game's constructor, before any panel is
 * instantiated from its file.
 */
#include "game/shell/DialogViewTypes.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "game/shell/GameTypes.h"
#include "game/ui/achievements/ViewAch.h"
#include "game/ui/save/ViewSave.h"
#include "game/ui/careers/WorkInterViewTip.h"
#include "game/ui/careers/WorkTuiXiuTip.h"
#include "game/ui/parts/FitText.h"
#include "game/ui/parts/HeadIcon.h"
#include "game/ui/events/WorkJiLieTip.h"
#include "game/ui/events/WorkResultChildStats.h"
#include "game/ui/events/WorkResultTip.h"
#include "game/ui/guide/InputFamilyNameTip.h"
#include "game/ui/guide/StatisticsTip.h"
#include "game/ui/guide/UpStatsToAdsTip.h"
#include "game/ui/guide/ViewSetting.h"
#include "game/ui/services/AdOverlay.h"

namespace hl {

// The strings are what panel files refer to, so renaming a class here must leave its string alone
// or change those files with it.
void RegisterDialogViewTypes() {
  RegisterPlainType<WorkJiLieTip>("WorkJiLieTip");
  RegisterPlainType<WorkResultTip>("WorkResultTip");
  RegisterPlainType<WorkResultChildStats>("WorkResultChildStats");
  RegisterPlainType<HeadIcon>("HeadIcon");
  RegisterPlainType<WorkInterViewTip>("WorkInterViewTip");
  RegisterPlainType<WorkTuiXiuTip>("WorkTuiXiuTip");
  RegisterPlainType<ViewAch>("ViewAch");
  RegisterPlainType<ViewSave>("ViewSave");
  RegisterPlainType<AdOverlay>("AdOverlay");
  RegisterPlainType<ViewSetting>("ViewSetting");
  RegisterPlainType<StatisticsTip>("StatisticsTip");
  RegisterPlainType<InputFamilyNameTip>("InputFamilyNameTip");
  RegisterPlainType<UpStatsToAdsTip>("UpStatsToAdsTip");
  // Same check as in RegisterPlainType, needed because each new Game in the process runs this
  // again.
  if (!eng::SceneLoader::hasType("FitText"))
    eng::SceneLoader::registerType("FitText", [](eng::FieldReader& r) {
      // FitText has fields to fill from the panel file, while the factory made by
      // RegisterPlainType ignores its reader.
      auto c = std::make_unique<FitText>();
      r.getInt("maxSize", c->maxSize);
      r.getInt("minSize", c->minSize);
      return c;
    });
}

}  // namespace hl
