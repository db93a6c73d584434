// The yearly and monthly routines of each person, and the clock's passes that
// run them over the whole family.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/world/TextMesh.h"
#include "game/config/LoadGameCfg.h"
#include "game/core/GameConfigSetting.h"
#include "game/core/MainSystem.h"
#include "game/events/EventCenter.h"
#include "game/family/Family.h"
#include "game/family/FamilyLinks.h"
#include "game/family/FamilyMgr.h"
#include "game/family/FloatLabelAnimation.h"
#include "game/family/YearlyRules.h"
#include "game/save/PlayerPrefsMgr.h"

namespace hl {

using GC = GameConfigSetting;

namespace {

void log(const std::string& line) { MainSystem::Instance().SetMainGoldTxt(line); }

// An event ID of 0 means nothing is due at this age, also when no configuration is loaded.
int fixedEventFor(int age) {
  auto* cfg = LoadGameCfg::Instance();
  return cfg ? cfg->GetFamilyRoleEventImmobilizationID(age) : 0;
}

}  // namespace

namespace yearly {

// Returns 0 where no retirement applies; otherwise the place of work picks which of the two
// retirement events is used.
int RetirementEvent(const RoleBaseData& r, bool inFamilyBusiness) {
  if (r.RoleWork == 0 || r.RoleWork == 2 || (r.RoleWork == 1 && r.RoleEntrepreneur == 1)) return 0;
  return inFamilyBusiness ? RetireFamilyBusiness : RetireOutside;
}

int FixedEventForMember(const FamilyData& r, int e, bool inFamilyBusiness) {
  // The number of log entries stands for the schooling stages already done: with two entries,
  // School1 and School2 are dropped and School3 still passes.
  const size_t logs = r.roleLogData.size();
  switch (e) {
    case FirstJob: {
      // The size is tested first because the list may hold fewer than four entries. A positive
      // RoleEducational also qualifies; with neither, the event is dropped.
      bool college = r.RoleSchoolID.size() > 3 && r.RoleSchoolID[3] > 0;
      return college || r.RoleEducational > 0 ? e : 0;
    }
    // A schooling stage already in the log is not repeated.
    case School1:
      return logs >= 1 ? 0 : e;
    case School2:
      return logs >= 2 ? 0 : e;
    case School3:
      return logs >= 3 ? 0 : e;
    case RetireOutside:
    case RetireFamilyBusiness:
      return RetirementEvent(r, inFamilyBusiness);
    default:
      return e;
  }
}

int FixedEventForMate(const MateData& r, int e, bool inFamilyBusiness) {
  if (e == FirstJob) return 0;  // a spouse gets no schooling events
  if (e == RetireOutside || e == RetireFamilyBusiness) return RetirementEvent(r, inFamilyBusiness);
  return e;
}

// Intelligence below the limit earns the smaller yearly step, at or above it the larger one, and
// the total is capped.
void GrowProficiency(RoleBaseData& r) {
  r.RoleProficiency += r.RoleIntelligence < GC::ProficiencyIncreaseLimit ? GC::ProficiencyYearIncreaseMin
                                                                         : GC::ProficiencyYearIncreaseMax;
  if (r.RoleProficiency > GC::MaxProficiency) r.RoleProficiency = GC::MaxProficiency;
}

// One level per 20 points: 19 gives 0, 20 gives 1 and 59 gives 2. The test also keeps negative
// values at 0.
int ProficiencyLevel(int proficiency) { return proficiency < 20 ? 0 : proficiency / 20; }

}  // namespace yearly

// Queues a fixed event dated the first day of the current year, so year 12 gives 120101. The
// configuration's year is preferred, with the clock's as fallback.
void Family::QueueEvent(int roleId, int eventId) {
  auto data = std::make_shared<TriggerEventData>();
  data->RoleID = roleId;
  data->EventID = eventId;
  data->BGUDing = true;
  auto* cfg = LoadGameCfg::Instance();
  int year = cfg ? cfg->GetGameTime(DayType::Year) : MainSystem::Instance().Timeyear;
  data->EventYMD = year * 10000 + 101;
  if (auto* ec = EventCenter::Instance()) ec->AddEventTrigger(data);
}

namespace {
// With an index, a miss is final and the tree is not searched, so the index must be built from the
// same tree. Without one, the tree is searched for this single person.
std::shared_ptr<TreeNode> Lookup(int id, const std::shared_ptr<TreeNode>& tree, const TreeIndex* index) {
  if (!index) return FamilyMgr::FindTreeNode(id, tree);
  auto it = index->find(id);
  return it == index->end() ? nullptr : it->second;
}
}  // namespace

void Family::ReflushYearRoleData(const TreeIndex* index) {
  auto* prefs = PlayerPrefsMgr::Instance();
  FamilyMgr* fm = FamilyMgr::Instance();
  if (!prefs || !prefs->roleSaveData || !fm) return;
  const int id = RoleID();
  // The record is taken from the save's tree and not from the node's own pointer, so the changes
  // below are what gets saved.
  auto found = Lookup(id, prefs->roleSaveData->roleTreeNode, index);
  if (!found || !found->familyData) return;

  if (IsMateNode()) {
    auto mate = found->familyData->mateData;
    if (!mate || mate->RoleDead == 1) return;
    MateData& r = *mate;
    // Aged first, so every check below sees the new age: someone turning 60 this year gains no
    // more proficiency.
    r.RoleYear += 1;
    bool inBusiness = family_links::BOtherUnitWork(r.RoleID);
    const std::string w = inBusiness ? "False" : "True";
    log("年 熟练度 建筑内:" + w + ",ID:" + std::to_string(r.RoleID));
    if (r.RoleWork == 1 && r.RoleYear <= 59 && !inBusiness) {
      log("年 熟练度 增加:" + w + ",ID:" + std::to_string(r.RoleID));
      yearly::GrowProficiency(r);
    }
    if (r.RolePet != 0 && r.RolePetDead != 1) {
      // A pet with PetYear 1 drops to 0 without effect, and the next year's -1 queues its death.
      // The record is not marked dead here, so that is up to the event.
      r.PetYear -= 1;
      if (r.PetYear < 0) QueueEvent(r.RoleID, yearly::PetDeath);
    }
    int e = yearly::FixedEventForMate(r, fixedEventFor(r.RoleYear), inBusiness);
    // Points the node at the saved record, so the display refreshed at the end shows the new
    // values.
    slefMateData = mate;
    if (r.RoleID != 0 && e != 0) QueueEvent(r.RoleID, e);
  } else {
    FamilyData& r = *found->familyData;
    if (r.RoleDead == 1) return;
    r.RoleYear += 1;
    // Grows by a tenth each year below the age limit, compounding: 200 becomes 220, then 242.
    if (r.RoleYear < GC::RoleChildCostGoldMaxYear) r.RoleEconomy += r.RoleEconomy / 10;
    bool inBusiness = family_links::BOtherUnitWork(r.RoleID);
    const std::string w = inBusiness ? "False" : "True";
    log("年 熟练度 建筑内:" + w + ",ID:" + std::to_string(r.RoleID));
    // Any nonzero RoleWork counts here, while the spouse branch above accepts only 1.
    if (r.RoleWork != 0 && r.RoleYear <= 59 && !inBusiness) {
      log("年 熟练度 增加:" + w + ",ID:" + std::to_string(r.RoleID));
      yearly::GrowProficiency(r);
    }
    if (r.RolePet != 0 && r.RolePetDead != 1) {
      r.PetYear -= 1;
      if (r.PetYear < 0) QueueEvent(r.RoleID, yearly::PetDeath);
    }
    treeNode1 = found;
    int e = yearly::FixedEventForMember(r, fixedEventFor(r.RoleYear), inBusiness);
    if (r.RoleID != 0 && e != 0) QueueEvent(r.RoleID, e);
  }

  fm->roleData = prefs->roleSaveData->roleTreeNode;
  // During the clock's yearly pass the write is only noted, and RefushRoleYearEvent does it once
  // for everyone; a direct call writes at once.
  if (fm->deferSaveWrites)
    fm->saveWritePending = true;
  else
    prefs->SaveTreeJsonToFile();
  InitFamilyShowState();
}

void Family::ReflushMonthStartFloatLabelAinm(const TreeIndex* index) {
  const RoleBaseData* r = record();
  if (!r) return;
  if (rolename && rolename->text.empty()) rolename->text = r->Name;
  InitFamilyShowState();
  if (r->RoleDead == 1) return;

  // Idle labels wait in this list and one is taken out while it plays, to come back through
  // ReturnFloatLabel. If none is idle, this month shows no label.
  if (!_LoopAnimObj.empty()) {
    eng::Node* label = _LoopAnimObj.front();
    _LoopAnimObj.erase(_LoopAnimObj.begin());
    label->setActive(true);
    auto* anim = label->getComponent<FloatLabelAnimation>();
    if (!anim) anim = label->addComponent<FloatLabelAnimation>();
    anim->Init(this);
  }

  FamilyMgr* fm = FamilyMgr::Instance();
  if (!fm) return;
  auto found = Lookup(RoleID(), fm->roleData, index);
  if (!found || !found->familyData) return;
  RoleBaseData* p = IsMateNode() ? static_cast<RoleBaseData*>(found->familyData->mateData.get())
                                 : static_cast<RoleBaseData*>(found->familyData.get());
  // The spouse pointer may be null, hence the first test. Only living people under 60 with
  // RoleWork 1 can be promoted.
  if (!p || p->RoleDead == 1 || p->RoleWork != 1 || p->RoleYear >= 60) return;
  int level = yearly::ProficiencyLevel(p->RoleProficiency);
  // Proficiency 45 is level 2, so a stored level of 1 is raised and one promotion is queued.
  // Storing the level keeps the next month from queuing it again, and a jump of two levels still
  // gives one event.
  if (p->RoleProficiencyID < level) {
    p->RoleProficiencyID = level;
    QueueEvent(p->RoleID, yearly::Promotion);
  }
}

void Family::ReturnFloatLabel(eng::Node* label) {
  // A label listed twice could be handed out again while it is still playing.
  for (eng::Node* n : _LoopAnimObj)
    if (n == label) return;
  _LoopAnimObj.push_back(label);
}

// ---------------------------------------------------------------- the clock's passes

namespace {
// Copies the list so that the passes do not iterate over _DicFamily itself, which a person's
// update might change. The weak token tells whether a node still exists without touching the
// Family pointer.
std::vector<std::pair<Family*, std::weak_ptr<eng::NodeToken>>> snapshot(FamilyMgr& fm) {
  std::vector<std::pair<Family*, std::weak_ptr<eng::NodeToken>>> out;
  out.reserve(fm._DicFamily.size());
  for (const auto& e : fm._DicFamily)
    if (e.node)
      if (auto* f = e.node->getComponent<Family>()) out.emplace_back(f, e.token);
  return out;
}
// Must be asked right before each use of the paired pointer, since an earlier person's update may
// have destroyed the node.
bool alive(const std::weak_ptr<eng::NodeToken>& t) {
  auto tok = t.lock();
  return tok && tok->alive;
}
}  // namespace

void MainSystem::RefushRoleYearEvent() {
  FamilyMgr* fm = FamilyMgr::Instance();
  if (!fm || fm->_DicFamily.empty()) return;
  // Saving per person would write the whole tree once for each of them. The flag must be cleared
  // again after the loop, or later single updates would never reach the disk.
  fm->deferSaveWrites = true;
  fm->saveWritePending = false;
  auto* prefs = PlayerPrefsMgr::Instance();
  // The pass moves no one in the tree: one index serves it all.
  const TreeIndex index = FamilyMgr::IndexTree(prefs && prefs->roleSaveData ? prefs->roleSaveData->roleTreeNode : nullptr);
  for (auto& [f, tok] : snapshot(*fm))
    if (alive(tok)) f->ReflushYearRoleData(&index);
  fm->deferSaveWrites = false;
  if (fm->saveWritePending && prefs) prefs->SaveTreeJsonToFile();
  fm->saveWritePending = false;
}

void MainSystem::ReflushRoleMonthEvent() {
  FamilyMgr* fm = FamilyMgr::Instance();
  if (!fm || fm->_DicFamily.empty()) return;
  // Built from the manager's tree, the one the monthly routine would search without an index; the
  // yearly pass indexes the save's tree for the same reason.
  const TreeIndex index = FamilyMgr::IndexTree(fm->roleData);
  for (auto& [f, tok] : snapshot(*fm))
    if (alive(tok)) f->ReflushMonthStartFloatLabelAinm(&index);
}

}  // namespace hl
