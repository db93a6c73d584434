// New families: the first family of a device and every new save with its
// founder. The draws happen in a fixed order: changing it changes every seeded game.
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/buildings/Residents.h"
#include "game/scene/RecordTree.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

using GC = GameConfigSetting;

void PlayerPrefsMgr::CreateInitFamily() {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  eng::logInfo("  CreateInitFamily ");
  std::string prefix;
  // With the flag at 1 only the date and the gold are reset, so the love value and the player's
  // sound settings survive. The other branch sets everything and then the flag, so the next call
  // comes through here.
  if (engine()->prefs().getInt(RoleFirstGame) == 1) {
    SetResertRoleFamilyTime(cfg.GetFamilyRoleFirstTime());
    SetResertRoleFamilyGold(cfg.GetFamilyRoleFirstGold());
    prefix = "  CreateInitFamily 2: ";
  } else {
    SetResertRoleFamilyLove(cfg.GetFamilyRoleFirstLove());
    SetResertRoleFamilyTime(cfg.GetFamilyRoleFirstTime());
    SetResertRoleFamilyGold(cfg.GetFamilyRoleFirstGold());
    SetResertRoleSettingMusic(1);
    SetResertRoleSettingAudio(1);
    SetResertRoleFirstGame(true);
    prefix = "  CreateInitFamily 1: ";
  }
  eng::logInfo(prefix + std::to_string(ResertRoleFamilyGold()) + " , " +
               std::to_string(ResertRoleFamilyTime()));

  // The date has to be set before this call, since the new save takes its starting year and its
  // event days from it.
  StartNewSave(static_cast<int>(RoleSex::Boy));  // the start-up founder is always a boy
}

std::shared_ptr<PlayerSaveData> PlayerPrefsMgr::StartNewSave(int founderSex) {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  auto save = std::make_shared<PlayerSaveData>();
  for (const FreeUnit& unit : cfg.GetFreeUnit()) {
    auto h = std::make_shared<HoseData>();
    h->mUnitID = unit.mUnitID;
    h->mLeve = unit.mLeve;
    h->mRoleID = {};
    save->hoseDatas.push_back(std::move(h));
  }
  save->NowYear = cfg.GetGameTime(DayType::Year);
  save->triggerYear =
      save->NowYear + engine()->random().range(GC::YearMaxOtherEvent[0], GC::YearMaxOtherEvent[1]);
  save->RunEventID = 0;
  save->OldYearDead = 0;
  save->YearEventRole = {};
  // Current before the queue takes the days: it mirrors them into this save.
  roleSaveData = save;
  newFamilyRequested = false;

  for (auto& day : GetRandEventDayList()) save->triggerEventDatas.push_back(day);
  for (const auto& entry : save->triggerEventDatas) EventCenter::Instance().AddEventTrigger(entry);

  save->roleTreeNode = CreaterMainRoleEmptyFamily(founderSex);
  GameContext::current().service<RecordTree>().AdoptTree(save->roleTreeNode);
  // The founder moves into the first home with the family, not later when the
  // tree's first node happens to be drawn.
  buildings::HoseAddHomeRoleID(GameContext::current().state(), save->roleTreeNode->familyData->RoleID, true);
  return save;
}

}  // namespace hl
