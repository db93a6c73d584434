// Outcome handlers: births, names, partners, pets, schooling and jobs.
#include <array>
#include "game/model/Saturate.h"

#include "engine/core/Random.h"
#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/CareerPools.h"
#include "game/rules/JobLoss.h"
#include "game/rules/family/NewbornRecord.h"
#include "game/rules/outcomes/OutcomeSteps.h"

namespace hl::steps {

namespace {

using GC = GameConfigSetting;

int AcheveThreshold(const ConfigTables& cfg, int id) {
  const GameAcheve* row = cfg.GetAcheveConfig(id);
  return row ? row->AcheveNum : INT32_MAX;  // a missing row keeps the births single
}

// 1-based position of the first chance above r; 1 when none is.
template <size_t N>
int PositionAbove(const std::array<int, N>& chances, int r) {
  // The chances act as rising upper bounds: with bounds 70 and 100, a draw of 69 gives 1 and a
  // draw of 70 gives 2.
  for (size_t i = 0; i < N; ++i)
    if (chances[i] > r) return static_cast<int>(i) + 1;
  return 1;
}

// The number of children born so far picks the rule. Below the first threshold the answer is 1 and
// nothing is drawn, so the random sequence does not move.
int BabyCount(OutcomeContext& c) {
  int born = c.st.acheve.BuildBaby;
  if (born < AcheveThreshold(c.st.cfg, 5)) return 1;
  if (born < AcheveThreshold(c.st.cfg, 9)) {
    int r = c.st.rng.range(0, GC::BabyErChance.back());
    c.st.log.Add("生双胞胎随机数：" + std::to_string(r));
    return PositionAbove(GC::BabyErChance, r);
  }
  int r = c.st.rng.range(0, GC::BabySanChance.back());
  c.st.log.Add("生三胞胎随机数：" + std::to_string(r));
  return PositionAbove(GC::BabySanChance, r);
}

// The fallback searches the tree, so a child must be attached to it before the next id is asked
// for.
int NewID(OutcomeState& st) { return st.newRoleId ? st.newRoleId() : NextFreeRoleID(st.save.roleTreeNode); }

}  // namespace

void NameNewborn(OutcomeContext& c) {
  // The naming entry lists the two parents first and the baby third. If the third turns out to be
  // a spouse, the second participant is named instead.
  PersonRef baby = c.person(2);
  if (baby.isMate) baby = c.person(1);
  if (baby) {
    baby.record->Name = c.result.SpecialtyName;
    c.Changed(baby);
  }
  c.st.services.WriteSave();
  c.result.isDead = false;
  c.result.Golde = 0;  // a name costs nothing, whatever the button showed
  c.OpenResult(2);
}

void Marriage(OutcomeContext& c) { c.result.isDead = false; }

void Births(OutcomeContext& c) {
  PersonRef parent = c.person(0);
  // Children hang on the node of the family member, not of the spouse, and the participants may
  // come in either order. If neither of the first two is such a member, nobody is born.
  if (parent.isMate) parent = c.person(1);
  if (!parent || parent.isMate) return;
  // Settled once before the loop, because BuildBaby grows with each child and could cross a
  // threshold midway.
  int count = BabyCount(c);
  c.result.BabyNum = count;
  for (int k = 0; k < count; ++k) {
    auto child = MakeNewbornNode(c.st.cfg, c.st.rng, NewID(c.st), c.st.date);
    child->familyData->RoleCreater = 1;
    int id = child->familyData->RoleID;
    // A null list is a state of its own, apart from an empty one, and is replaced before the child
    // is added.
    if (parent.node->Children.isNull) parent.node->Children = {};
    parent.node->Children.push_back(child);
    c.st.workplaces.JoinHome(id);
    c.st.acheve.BuildBaby += 1;
    c.st.values.SetResertRoleFamilyLove(SatAdd(c.st.values.ResertRoleFamilyLove(), 1));  // a heart for every child born
    // Babies follow the parents in the list: twins make it four ids long. ConfirmEventResult reads
    // them from index 2 to queue their naming.
    c.result.RoleID.push_back(id);
    c.st.observer.ChildAdded(parent.record->RoleID, id);
    c.st.services.WriteSave();
    c.st.services.WriteAcheve();
  }
}

void LowHappyOrHealth(OutcomeContext& c) {
  c.End(NextDialog::EndNotice);
  // End sets this flag only for Closed and BuildingScreen, so the end notice has to set it here.
  c.result.eventFinished = true;
}

void Pet(OutcomeContext& c) {
  PersonRef p = c.person(0);
  if (!p) return;
  p.record->RolePet = 1;
  p.record->PetYear = c.st.rng.range(GC::PetYearMax[0], GC::PetYearMax[1]);
  c.Changed(p);
}

void JobLoss(OutcomeContext& c) {
  PersonRef p = c.person(0);
  if (!p) return;
  RoleBaseData& r = *p.record;
  rules::LoseJob(r, p.isMate, c.st.cfg, c.st.rng);
  c.st.log.Add("工作丢失1 事件ID:GameEvent,角色ID:" + std::to_string(r.RoleID) + ",选项:" + std::to_string(c.RI));
  c.Changed(p);
}

void CareerChoice(OutcomeContext& c) {
  PersonRef p = c.person(0);
  if (!p) return;
  RoleBaseData& r = *p.record;
  if (c.isEvent({event_id::ChooseJob, event_id::FirstJob})) {
    r.RoleOccupation = rules::GetRoleProfessionNameToID(c.st.cfg, c.result.ProfessionName);
    // Only result list 1 of the first job draws a starting proficiency, which replaces the old
    // value.
    if (c.event.ID == event_id::FirstJob && c.RI == 1)
      r.RoleProficiency =
          c.st.rng.range(GC::GraduationIncreasesProficiency[0], GC::GraduationIncreasesProficiency[1]);
  } else {
    r.RoleEducational = rules::GetRoleSpecialtyNameToID(c.st.cfg, c.result.SpecialtyName);
    // The chosen major is written into the newest log entry, and only when the log has more than
    // three; a shorter log stays unchanged.
    if (r.roleLogData.size() > 3 && r.roleLogData.back())
      r.roleLogData.back()->text2 = c.st.cfg.GetLanguageStr("rizhizhuanye", c.st.language) + c.result.SpecialtyName;
  }
  c.Changed(p);
}

void SharedIncome(OutcomeContext& c) {
  for (size_t i = 0; i < c.result.RoleID.size(); ++i)
    if (PersonRef p = c.person(i)) {
      p.record->RoleCreater = 1;
      c.Changed(p);
    }
}

}  // namespace hl::steps
