#include "game/ui/love/LoveSystem.h"

#include "game/rules/love/LoveOffers.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/main/MainSystem.h"

namespace hl {

void LoveSystem::ReflushLoveEvent() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  if (!prefs.roleSaveData) return;
  PlayerSaveData& save = *prefs.roleSaveData;
  LoveOffers offers = DrawLoveOffers(cfg, GameContext::current().engine().random(), save.roleTreeNode,
                                     MainSystem::Instance().Timeyear);
  save.loveEvent = NullableList<std::shared_ptr<LoveEvent>>(offers.begin(), offers.end());
  prefs.SaveTreeJsonToFile();
}

}  // namespace hl
