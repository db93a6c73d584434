/*
 * Turns a tap on the interview dialog into a result: the tap is classified, a chance is worked out
 * from the member's stats or the event's own numbers, a roll picks the passed or failed result
 * list, and that list leads to the stat changes. The roll only chooses and changes no record;
 * applying it writes to the member, saves and names the next panel. The roll's list points into
 * the event, so the event must outlive it.
 */
#include "game/rules/careers/InterviewRoll.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/rules/People.h"
#include "game/rules/outcomes/StatRules.h"

namespace hl {

namespace {

// A missing or negative position reads as 0, so short config lists need no checks by the callers.
int at(const IntList& l, int i) { return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<size_t>(i)] : 0; }

bool startsWithZero(const StrList& list) {
  // Text that is not a number counts as zero as well; an empty list does not.
  return !list.empty() && ConfigTables::ParseDecimal(list[0]).value_or(0) == 0;
}

}  // namespace

InterviewTap InterviewTapOf(const GameEvent& event, int optionIndex) {
  switch (at(event.BAds, optionIndex)) {
    case 1: return InterviewTap::RerollSameRow;
    case 2: return InterviewTap::RerollOtherRow;
    default: return optionIndex == 1 ? InterviewTap::Decline : InterviewTap::Apply;
  }
}

int GetBtnChance(const RoleBaseData& m, const GameEventChance& row) {
  if (row.Chance > 0) {
    float sum = static_cast<float>(m.RoleIntelligence + m.RoleCharm + m.RoleHealth + m.RoleHappy);
    // All four stats share one divisor: a sum of 200 against a Chance of 400 gives 50. The result
    // can pass 100.
    return static_cast<int>(sum / static_cast<float>(row.Chance) * 100.0f);
  }
  int k = -1;
  // Only the first stat flagged with 1 counts, and its position also selects the entry of
  // ChanceNumber.
  for (size_t i = 0; i < row.Stats.size(); ++i)
    if (row.Stats[i] == 1) {
      k = static_cast<int>(i);
      break;
    }
  if (k < 0) return 0;
  int S = k == 0 ? m.RoleIntelligence : k == 1 ? m.RoleCharm : k == 2 ? m.RoleHealth : m.RoleHappy;
  int n = at(row.ChanceNumber, k);
  // Operation 1 divides and drops the fraction: a stat of 80 with n = 3 gives 26. The zero test
  // avoids a division by zero.
  if (row.Operation == 1) return n == 0 ? 0 : static_cast<int>(static_cast<float>(S) / static_cast<float>(n));
  // Intelligence and charm stop at 100 when no number is set; otherwise the stat itself is the
  // percentage.
  if (k <= 1 && n == 0 && S >= 100) return 100;
  return S;
}

int InterviewButtonChance(const GameEvent& event, int index, const RoleBaseData& member, const ConfigTables& cfg) {
  int id = at(event.EventChance, index);
  if (id < 1) return -1;
  const GameEventChance* row = cfg.GetEventChanceID(id);
  if (!row) {
    eng::logError("Load GameEventChance error, id : " + std::to_string(id));
    return -1;
  }
  return std::min(GetBtnChance(member, *row), 100);
}

InterviewRollResult RollInterview(const GameEvent& event, int index, int btnLv, const RoleBaseData& member,
                                  OutcomeState& st) {
  if (index != 0) return {};
  // A btnLv other than 0 is used as the chance directly. Otherwise the event's value is a
  // percentage up to 100, and above that the ID of a chance row, where a missing row gives 0.
  int p = btnLv;
  if (p == 0) {
    int c = at(event.Chance, index);
    if (c > 100) {
      const GameEventChance* row = st.cfg.GetEventChanceID(c);
      p = row ? GetBtnChance(member, *row) : 0;
    } else {
      p = c;
    }
  }
  // A leading zero in either list means a pass without a roll.
  if (startsWithZero(event.ResultIndex1) || startsWithZero(event.ResultIndex2)) return {1, &event.ResultIndex1};
  int r = st.rng.range(1, 100);
  st.log.Add("找工作选项1随机:" + std::to_string(r) + " ,成功率:" + std::to_string(p));
  // A roll equal to p still passes: with p = 60, 60 passes and 61 fails. A chance of 0 never
  // passes.
  if (p < r) return {2, &event.ResultIndex2};
  return {1, &event.ResultIndex1};
}

EventResult ApplyInterview(const GameEvent& event, const InterviewRollResult& roll, int roleId,
                           const InterviewOffer& offer, OutcomeState& st) {
  EventResult r;
  r.gameEvent = &event;
  r.ResultID = roll.ResultIndex;
  r.next = NextDialog::StayOpen;
  const StrList empty;
  const StrList& list = roll.list ? *roll.list : empty;
  // The fourth entry of the result list names the stats row; a shorter list gives 0.
  int statsId = list.size() > 3 ? ConfigTables::ParseDecimal(list[3]).value_or(0) : 0;
  const GameEventStats* stats = st.cfg.GetEventStatsConfig(statsId);
  PersonRef p = st.Find(roleId);
  if (!stats || !p) return r;
  RoleBaseData& m = *p.record;
  // Applied on failure too; only the job fields below depend on passing.
  ApplyStatsList(m, stats->RoleStatsOne);
  bool passed = roll.ResultIndex == 1;
  if (passed) {
    m.RoleRewardMoney = 0;
    m.RoleEconomy = offer.WorkMoney;
    m.RoleWork = 1;
    if (offer._listHy != 0) m.RoleOccupation = offer._listHy;
    if (p.isMate) m.RoleEntrepreneur = 0;
  }
  r.RoleID.push_back(m.RoleID);
  // A post in a family business pays by the business, whatever was offered.
  if (st.workplaces.WorksInBusiness(m.RoleID)) st.workplaces.RefreshPay(m);
  st.observer.PersonChanged(m.RoleID);
  st.services.WriteSave();
  r.Golde = passed ? offer.WorkMoney : 0;
  st.log.Add(passed ? "工作结果面板成功" : "工作结果面板失败");
  r.next = NextDialog::ResultPanel;
  r.panel = 1;
  return r;
}

}  // namespace hl
