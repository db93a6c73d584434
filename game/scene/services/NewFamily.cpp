// New families and the record factories the tree uses for every person. The
// draws happen in a fixed order: changing it changes every seeded game.
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/buildings/Residents.h"
#include "game/rules/events/YearlyDraw.h"
#include "game/rules/family/MateRecord.h"
#include "game/rules/family/NewbornRecord.h"
#include "game/rules/family/RoleIds.h"
#include "game/scene/RecordTree.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

namespace {

using GC = GameConfigSetting;

int NewRoleID() {
  return family_rules::IssueRoleID(GameContext::current().state());
}

using family_rules::ProficiencyLevel;
using family_rules::ToList;
using family_rules::ToLog;

}  // namespace

std::vector<std::shared_ptr<TriggerEventData>> PlayerPrefsMgr::GetRandEventDayList() {
  return rules::GetRandEventDayList((ResertRoleFamilyTime() / 10000) % 10000, engine()->random());
}

std::shared_ptr<TreeNode> PlayerPrefsMgr::CreaterMainRoleEmptyFamily(int roleSex) {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  eng::Random& random = engine()->random();
  auto node = std::make_shared<TreeNode>();
  node->BRoot = 1;
  FamilyData& f = *node->familyData;
  f.RoleCreater = 1;
  f.RoleID = NewRoleID();
  f.Name = cfg.GetFamilyRoleName(roleSex);
  f.RoleIcon = random.range(1, 6);
  f.RoleSex = roleSex;
  f.RoleYear = cfg.GetInitRoleYear(RoleChild::Protagonist, 22);
  f.RoleDead = 0;
  f.RoleOccupation = cfg.GetInitRoleOccupation();
  f.RoleEducational = cfg.GetInitRoleSpecialty(f.RoleOccupation);
  f.RoleSchoolID = ToList(cfg.GetSchoolID(f.RoleEducational));
  f.RoleEvenID = {};
  f.EventRoleID = {};
  f.RoleWork = 1;
  f.RoleIntelligence = cfg.GetRoleIntelligence(RoleChild::Protagonist);
  f.RoleCharm = cfg.GetRoleCharm(RoleChild::Protagonist);
  f.RoleHealth = cfg.GetRoleHealth(RoleChild::Protagonist);
  f.RoleHappy = cfg.GetRoleHappy(RoleChild::Protagonist);
  f.RoleProficiency =
      cfg.GetRoleProficiency(RoleChild::Protagonist, f.RoleYear, f.RoleEducational, f.RoleWork);
  f.RoleProficiencyID = ProficiencyLevel(f.RoleProficiency);
  f.RoleRewardMoney = 0;
  f.RoleEconomy = cfg.GetRoleEconomy(RoleChild::Protagonist, f.RoleProficiency, f.RoleWork, f.RoleOccupation);
  f.RolePet = 0;
  f.RolePetDead = 0;
  f.RoleMate = 0;
  f.roleLogData =
      ToLog(cfg.GetRoleBasicsLog(f.RoleYear, f.RoleSchoolID, f.RoleEducational, f.RoleOccupation));
  f.mateData = std::make_shared<MateData>();
  return node;
}

std::shared_ptr<TreeNode> PlayerPrefsMgr::CreaterEmptyFamily() {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  return MakeNewbornNode(cfg, engine()->random(), NewRoleID(), cfg.familyTime());
}

std::shared_ptr<TreeNode> PlayerPrefsMgr::AddMainRoleEmptyFamily(const std::shared_ptr<TreeNode>& tree) {
  if (!tree || !tree->familyData) return tree;
  GameMgr& mgr = GameMgr::Instance();
  family_rules::AddMainRoleEmptyFamily(GameContext::current().state(), *tree->familyData, NewRoleID(),
                                       mgr.languageType);
  return tree;
}

void PlayerPrefsMgr::CreateInitFamily() {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  eng::logInfo("  CreateInitFamily ");
  std::string prefix;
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
