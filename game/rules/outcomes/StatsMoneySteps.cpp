// Outcome handlers: jumps, results without effects, stats and deaths, income
// and the family's money.
#include <algorithm>
#include "game/model/Saturate.h"
#include <cstdlib>

#include "engine/core/Random.h"
#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/outcomes/DebtFollowUp.h"
#include "game/rules/outcomes/OutcomeSteps.h"
#include "game/rules/outcomes/ResultAmounts.h"
#include "game/rules/outcomes/StatRules.h"

namespace hl::steps {

namespace {

bool isParticipant(const OutcomeContext& c, int id) {
  return std::find(c.result.RoleID.begin(), c.result.RoleID.end(), id) != c.result.RoleID.end();
}

// Dies: leaves its home and its post; income and stats stay as they are.
void Die(OutcomeContext& c, RoleBaseData& p) {
  p.RoleDead = 1;
  c.st.workplaces.LeaveHome(p.RoleID);
  if (c.st.workplaces.WorksInBusiness(p.RoleID)) c.st.workplaces.LeavePost(p.RoleID);
  c.st.observer.MemberDied(p.RoleID);
}

}  // namespace

void RefreshWorkerPay(OutcomeContext& c, RoleBaseData& person) {
  if (c.st.workplaces.WorksInBusiness(person.RoleID)) c.st.workplaces.RefreshPay(person);
}

void Jump(OutcomeContext& c) {
  c.Pay(c.coseGold, "事件1id:");
  const std::vector<int>& ids = c.result.RoleID;
  // The follow-up event keeps the same people, with the first as its main person, or 0 when the
  // result has nobody.
  TriggerEventData e = FollowUpEntry(c.element(0), ids.empty() ? 0 : ids.front(), ids, c.st.year());
  c.st.services.QueueEvent(e);
  c.st.log.Add("事件跳转");
  c.End(NextDialog::Closed);
}

void NoEffects(OutcomeContext& c) {
  c.Pay(c.coseGold, "事件2id:");
  c.st.services.WriteSave();
  QueueDebtFollowUp(c.st);
  c.End(NextDialog::Closed);
}

void StatsRow(OutcomeContext& c) {
  c.stats = c.st.cfg.GetEventStatsConfig(c.element(3));
  // OldAgeDeath and StatChanges read c.stats without a null check, so a missing row has to end the
  // outcome here.
  if (!c.stats) c.End(NextDialog::StayOpen);
}

void OldAgeDeath(OutcomeContext& c) {
  // The first person's list serves as the change for everyone who is not part of the result; the
  // participants themselves die.
  const IntList& mourning = c.stats->RoleStatsOne;
  std::vector<RoleBaseData*> people;
  ForEachPerson(c.st.save.roleTreeNode, [&](PersonRef p) { people.push_back(p.record); });
  for (RoleBaseData* p : people) {
    if (isParticipant(c, p->RoleID)) {
      // Die leaves income alone, so it is cleared here first.
      p->RoleRewardMoney = 0;
      p->RoleEconomy = 0;
      Die(c, *p);
    } else {
      ApplyStatsList(*p, mourning);
    }
  }
  // A second pass, so that pay is refreshed once all deaths and stat changes are in place.
  for (RoleBaseData* p : people) {
    RefreshWorkerPay(c, *p);
    c.st.observer.PersonChanged(p->RoleID);
  }
  c.st.services.WriteSave();
  c.result.isDead = true;
  if (int v = c.element(4)) {
    c.result.Golde = ResolveAmount(v, c.st.cfg, c.st.rng);
    // The line names the amount paid (the option's shown cost is not).
    c.Pay(c.result.Golde, "事件3id:");
  }
  c.End(NextDialog::DeathNotice);
}

void StatChanges(OutcomeContext& c) {
  // A stats row holds lists for at most seven people; further ids are left unchanged.
  for (size_t i = 0; i < c.result.RoleID.size() && i < 7; ++i) {
    const IntList& list = c.stats->RoleStats(static_cast<int>(i));
    // A list without any stat element means no change for this person, and the check also guards
    // the read of element 0 below.
    if (list.size() < 2) continue;
    PersonRef p = c.person(i);
    if (!p) continue;
    // Element 0 decides survival: 0 kills the person and the rest of the list is ignored. A list
    // of 1, 0, 0, -10, 5, 0 lowers health by 10 and raises happiness by 5.
    if (list[0] == 0) {
      c.result.isDead = true;
      Die(c, *p.record);
    } else {
      ApplyStatsList(*p.record, list);
      RefreshWorkerPay(c, *p.record);
    }
    c.Changed(p);
  }
}

void Income(OutcomeContext& c) {
  // Drawn once, so everybody in the result gets the same amount.
  c.result.Golde = ResolveAmount(c.element(2), c.st.cfg, c.st.rng);
  // A pension or a new salary replaces the income; anything else adds to it.
  bool sets = c.isEvent({event_id::RetireOutside, event_id::RetireFamilyBusiness}) ||
              (c.event.ID == event_id::StableJobOffer && c.RI == 1);
  for (size_t i = 0; i < c.result.RoleID.size(); ++i) {
    PersonRef p = c.person(i);
    if (!p) continue;
    // With an income of 200 and a result of 50, a pension leaves 50 and any other event 250.
    p.record->RoleEconomy = sets ? c.result.Golde : SatAdd(p.record->RoleEconomy, c.result.Golde);
    c.Changed(p);
  }
}

void MoneyAmount(OutcomeContext& c) {
  // Stored twice on purpose: Golde is what the dialog shows, coseGold is what Investment or
  // Payment later pays out.
  c.result.Golde = c.coseGold = ResolveAmount(c.element(4), c.st.cfg, c.st.rng);
}

void Investment(OutcomeContext& c) {
  using GC = GameConfigSetting;
  if (c.riIn({1, 3})) {
    // The stake may be stored as a negative cost; taking its absolute value turns it into a gain.
    // With a factor of 1.5, -500 would become 750. The cast drops any fraction.
    c.coseGold = static_cast<int>(static_cast<float>(std::abs(c.coseGold)) * GC::InvestSuccessPower);
  } else if (c.riIn({2, 4})) {
    // The sign is kept here, so a negative stake stays a loss.
    c.coseGold = static_cast<int>(static_cast<float>(c.coseGold) * GC::InvestFailPower);
  } else {
    c.End(NextDialog::Closed);
    return;
  }
  // Golde still holds the unscaled amount from MoneyAmount and must follow the scaling, or the
  // dialog would show another sum than the one paid.
  c.result.Golde = c.coseGold;
  c.Pay(c.coseGold, "事件4id:");
}

void Payment(OutcomeContext& c) { c.Pay(c.coseGold, "事件5id:"); }

}  // namespace hl::steps
