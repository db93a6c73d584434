// New families and the record factories the tree uses for every person. The
// draws happen in a fixed order: changing it changes every seeded game.
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/events/YearlyDraw.h"
#include "game/rules/family/NewbornRecord.h"
#include "game/scene/FamilyMgr.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

namespace {

using GC = GameConfigSetting;

int NewRoleID() {
  FamilyMgr& fm = FamilyMgr::Instance();
  return fm.NewRoleID();
}

NullableList<std::shared_ptr<RoleLogData>> ToLog(const std::vector<SchoolLogEntry>& entries) {
  NullableList<std::shared_ptr<RoleLogData>> log;
  for (const auto& e : entries) {
    auto d = std::make_shared<RoleLogData>();
    d->LogType = e.LogType;
    d->LogTime = e.LogTime;
    d->text1 = e.text1;
    d->text2 = e.text2;
    d->text3 = e.text3;
    log.push_back(std::move(d));
  }
  return log;
}

NullableList<int> ToList(const std::array<int, 4>& a) {
  return NullableList<int>(std::vector<int>(a.begin(), a.end()));
}

int ProficiencyLevel(int proficiency) { return proficiency < 20 ? 0 : proficiency / 20; }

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
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  eng::Random& random = engine()->random();
  FamilyData& f = *tree->familyData;
  f.RoleMate = 1;
  if (!f.mateData) f.mateData = std::make_shared<MateData>();
  MateData& m = *f.mateData;
  int otherSex = f.RoleSex == 0 ? 1 : 0;
  m.Name = cfg.GetFamilyRoleName(otherSex);
  m.RoleID = NewRoleID();
  m.RoleIcon = random.range(1, 6);
  m.RoleSex = otherSex;
  m.RoleYear = cfg.GetInitRoleYear(RoleChild::Mate, f.RoleYear < 23 ? 22 : f.RoleYear);
  m.RoleDead = 0;
  m.RoleOccupation = cfg.GetInitRoleOccupation();
  m.RoleEducational = cfg.GetInitRoleSpecialty(m.RoleOccupation);
  m.RoleWork = random.range(0, 10) < 9 ? 1 : 0;
  m.RoleSchoolID = ToList(cfg.GetSchoolID(m.RoleEducational));
  m.RoleEvenID = {};
  m.EventRoleID = {};
  m.RoleIntelligence = cfg.GetRoleIntelligence(RoleChild::Mate);
  m.RoleCharm = cfg.GetRoleCharm(RoleChild::Mate);
  m.RoleHealth = cfg.GetRoleHealth(RoleChild::Mate);
  m.RoleHappy = cfg.GetRoleHappy(RoleChild::Mate);
  m.RoleProficiency = cfg.GetRoleProficiency(RoleChild::Mate, m.RoleYear, m.RoleEducational, m.RoleWork);
  m.RoleProficiencyID = ProficiencyLevel(m.RoleProficiency);
  m.RoleRewardMoney = 0;
  m.RoleEconomy = cfg.GetRoleEconomy(RoleChild::Mate, m.RoleProficiency, m.RoleWork, m.RoleOccupation);
  if (m.RoleWork == 1 && m.RoleProficiencyID > 0) {
    // The job title's bonus for the spouse's proficiency level.
    if (const GameOccupation* occ = cfg.GetGameOccupation(m.RoleOccupation)) {
      auto level = static_cast<size_t>(m.RoleProficiencyID);
      if (level < occ->RoleProficiency.size())
        m.RoleEconomy += std::atoi(occ->RoleProficiency[level].c_str());
    }
  }
  m.RolePet = 0;
  m.RolePetDead = 0;
  m.roleLogData =
      ToLog(cfg.GetRoleBasicsLog(m.RoleYear, m.RoleSchoolID, m.RoleEducational, m.RoleOccupation));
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
  FamilyMgr::Instance().roleData = save->roleTreeNode;
  return save;
}

}  // namespace hl
