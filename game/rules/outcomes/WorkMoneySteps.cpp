// Outcome handlers: retirement, loans, advertisement money, the save and the
// route to the next dialog.
#include <algorithm>

#include "game/model/EventIds.h"
#include "game/rules/outcomes/OutcomeSteps.h"

namespace hl::steps {

namespace {

// The retiree's vacant post goes to the family's best placed candidate: alive,
// 59 or younger, with an occupation and no post yet.
void FillVacantPost(OutcomeContext& c) {
  Workplaces& w = c.st.workplaces;
  const WorkPost post = c.retireePost;
  // The post decides which stat ranks its candidates: 1 to 4 pick a field below, and any other
  // value scores everyone 0, so the first candidate met in the tree walk wins.
  int stat = w.PostStat(post);
  struct Candidate {
    RoleBaseData* person;
    int stats;
  };
  std::vector<Candidate> candidates;
  ForEachPerson(c.st.save.roleTreeNode, [&](PersonRef p) {
    RoleBaseData& r = *p.record;
    if (r.RoleDead != 0 || r.RoleYear > 59 || r.RoleOccupation == 0 || w.WorksInBusiness(r.RoleID)) return;
    int value = stat == 1 ? r.RoleIntelligence : stat == 2 ? r.RoleCharm : stat == 3 ? r.RoleHealth
              : stat == 4 ? r.RoleHappy : 0;
    candidates.push_back({&r, value});
  });
  if (candidates.empty()) {
    // With nobody eligible the post isn't filled, but its unit is refreshed all the same.
    w.RefreshUnit(post.unitID);
    c.result.noSuccessorToast = true;
    return;
  }
  // The stable sort keeps tree order among equals: of 70, 85 and 85, the second person is chosen.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.stats > b.stats; });
  RoleBaseData& chosen = *candidates.front().person;
  chosen.RoleWork = 1;
  w.FillPost(post, chosen);
  c.st.observer.PersonChanged(chosen.RoleID);
  w.RefreshUnit(post.unitID);
}

void RetirementRoute(OutcomeContext& c) {
  // This choice goes straight to the building's screen and returns early, so no result dialog is
  // opened.
  if (c.event.ID == event_id::RetireFamilyBusiness && c.RI == 1) {
    c.result.buildingUnit = c.retireePost.unitID;
    c.End(NextDialog::BuildingScreen);
    return;
  }
  // Choice 3 pays out for either retirement event, choice 5 only for the family business. A sum
  // below 1 leaves Golde as it was.
  if (c.RI == 3 || (c.event.ID == event_id::RetireFamilyBusiness && c.RI == 5)) {
    if (c.coseGold >= 1) c.result.Golde = c.coseGold;
  }
  if (c.event.ID == event_id::RetireFamilyBusiness && c.RI == 5) FillVacantPost(c);
  c.OpenResult(3);
}

}  // namespace

void RetireLeaveWork(OutcomeContext& c) {
  for (size_t i = 0; i < c.result.RoleID.size(); ++i) {
    PersonRef p = c.person(i);
    if (!p) continue;
    p.record->RoleWork = 2;
    p.record->RoleRewardMoney = 0;
    // The post is kept in the context because RetirementRoute and FillVacantPost read it later, so
    // this step has to run before Route.
    if (c.st.workplaces.WorksInBusiness(p.record->RoleID)) c.retireePost = c.st.workplaces.LeavePost(p.record->RoleID);
    c.Changed(p);
  }
}

void BackToWork(OutcomeContext& c) {
  for (size_t i = 0; i < c.result.RoleID.size(); ++i)
    if (PersonRef p = c.person(i)) {
      p.record->RoleWork = 1;
      p.record->RoleEntrepreneur = 0;
      c.Changed(p);
    }
}

void LoanTerms(OutcomeContext& c) {
  if (!c.st.save.loanMoney) c.st.save.loanMoney = std::make_shared<LoanMoney>();
  LoanMoney& loan = *c.st.save.loanMoney;
  loan.LoadMonth = c.RI == 1 ? 24 : c.RI == 3 ? 60 : 120;
  loan.LoanTIme = loan.LoadMonth / 12;
  // The division drops the remainder and the extra 1 makes up for it: 100000 over 24 months gives
  // 4166 + 1 = 4167 a month.
  loan.MonthGold = loan.LoanGold / loan.LoadMonth + 1;
  c.result.Golde = loan.LoanGold;
  c.st.services.WriteSave();
  c.OpenResult(3);
}

void LoanRepaid(OutcomeContext& c) {
  c.st.save.loanMoney = std::make_shared<LoanMoney>();
  c.st.services.WriteSave();
  c.OpenResult(4);
}

void AdsMoney(OutcomeContext& c) {
  c.st.services.WriteSave();
  c.OpenResult(3);
}

void WriteSave(OutcomeContext& c) { c.st.services.WriteSave(); }

void Route(OutcomeContext& c) {
  // Death is tested first, so a result that kills someone ends in the notice even for a retirement
  // event.
  if (c.result.isDead)
    c.End(NextDialog::EndNotice);
  else if (c.isEvent({event_id::RetireOutside, event_id::RetireFamilyBusiness}))
    RetirementRoute(c);
  else
    c.OpenResult(1);
}

}  // namespace hl::steps
