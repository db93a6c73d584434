// The record factories the tree uses for every person. The draws happen in a
// fixed order: changing it changes every seeded game.
#include <cstdlib>

#include "engine/Engine.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/events/YearlyDraw.h"
#include "game/rules/family/MateRecord.h"
#include "game/rules/family/NewbornRecord.h"
#include "game/rules/family/RoleIds.h"
#include "game/scene/GameContext.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PersonRecords.h"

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

std::vector<std::shared_ptr<TriggerEventData>> PersonRecords::GetRandEventDayList() {
  GameContext& g = GameContext::current();
  // The family time holds the year above four digits of month and day: 250101 / 10000 gives 25,
  // and the remainder step keeps at most four digits of year.
  return rules::GetRandEventDayList((g.state().values.ResertRoleFamilyTime() / 10000) % 10000, g.engine().random());
}

// Fills the founder's record from top to bottom, with later fields computed from earlier ones, so
// moving a line can feed a default value into a table lookup as well as shift the draws.
std::shared_ptr<TreeNode> PersonRecords::CreaterMainRoleEmptyFamily(int roleSex) {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  // This is the engine's shared generator, which StartNewSave and the event days also draw from,
  // so one draw more or less here shifts what follows.
  eng::Random& random = GameContext::current().engine().random();
  auto node = std::make_shared<TreeNode>();
  node->BRoot = 1;
  FamilyData& f = *node->familyData;
  f.RoleCreater = 1;
  f.RoleID = NewRoleID();
  f.Name = cfg.GetFamilyRoleName(roleSex);
  // The portrait table has ids 1 to 5; GetIconSpriteIndex answers any other id with null.
  f.RoleIcon = random.range(1, 6);
  f.RoleSex = roleSex;
  f.RoleYear = cfg.GetInitRoleYear(RoleChild::Protagonist, 22);
  f.RoleDead = 0;
  // Occupation picks the education, and education picks the school.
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
  // Needs the age, education and work set above; the level and the economy below are then derived
  // from this value.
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
  // RoleMate is 0, yet a blank mate record is still attached, so the founder's mateData is not
  // null.
  f.mateData = std::make_shared<MateData>();
  return node;
}

std::shared_ptr<TreeNode> PersonRecords::CreaterEmptyFamily() {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  return MakeNewbornNode(cfg, GameContext::current().engine().random(), NewRoleID(), cfg.familyTime());
}

std::shared_ptr<TreeNode> PersonRecords::AddMainRoleEmptyFamily(const std::shared_ptr<TreeNode>& tree) {
  // Returns before NewRoleID is called, so a null node or one without family data uses up no id.
  // Otherwise the record is changed in place and the caller gets the same node back.
  if (!tree || !tree->familyData) return tree;
  GameMgr& mgr = GameMgr::Instance();
  family_rules::AddMainRoleEmptyFamily(GameContext::current().state(), *tree->familyData, NewRoleID(),
                                       mgr.languageType);
  return tree;
}

}  // namespace hl
