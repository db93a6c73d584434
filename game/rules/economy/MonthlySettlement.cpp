/*
 * Credits the month's income, then goes through the possible endings in order: loan instalment,
 * loan prompt, bankruptcy, and a family with nobody left. SettleMonth takes its people from a
 * FamilyCensus made beforehand by CensusOf, and asks the income callback again after the
 * instalment because the loan may have changed by then. A family broke in a loan month, or one
 * that gets the loan prompt, returns early, so the later checks do not run that month.
 */
#include "game/rules/economy/MonthlySettlement.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/Saturate.h"
#include "game/rules/events/EventQueue.h"

namespace hl {

bool IsLiquidation(int income, int balance) {
  if (income >= 0) return false;
  // Whole months the balance lasts: 1000 at an income of -300 gives 3. Widening before the
  // negation keeps the lowest int from overflowing.
  return GameConfigSetting::OpenLiquidation >= balance / -static_cast<long long>(income);
}

FamilyCensus CensusOf(const rules::FamilyRoster& family) {
  return {family.GetFirstLivingRole(), family.GetRoleToMaxYearLiving(), family.GetLivingPersonCount()};
}

SettlementOutcome SettleMonth(GameState& state, const GameDate& date, const std::function<int()>& income,
                              const FamilyCensus& census) {
  SettlementOutcome out;
  if (!state.save) return out;
  PlayerSaveData& save = *state.save;
  FamilyValues& values = state.values;
  const int monthIncome = income();
  eng::logInfo("刷新 月：" + std::to_string(monthIncome) + " ,总: " + std::to_string(values.ResertRoleFamilyGold()) +
               " ,时间: " + std::to_string(date.Packed()));
  values.SetResertRoleFamilyGold(SatAdd(values.ResertRoleFamilyGold(), monthIncome));

  // Packed as year, month, day, so 2024 gives 20240101. A repeat of the same event for the same
  // member within the year has an equal date, and AddEventTrigger drops it while the first is
  // still queued.
  const int newYearDay = date.year * 10000 + 101;
  auto entry = [&](int roleId, int eventId, bool fixed) {
    auto e = std::make_shared<TriggerEventData>();
    e->RoleID = roleId;
    e->EventID = eventId;
    e->EventYMD = newYearDay;
    e->BGUDing = fixed;
    return e;
  };
  auto queue = [&](const std::shared_ptr<TriggerEventData>& e) {
    rules::AddEventTrigger(state.queue, &save, &state.tables, e);
  };
  // Queued and kept in the save's list; the queue's own mirroring may already have put it there.
  auto queueAndKeep = [&](const std::shared_ptr<TriggerEventData>& e) {
    queue(e);
    if (save.triggerEventDatas.isNull) save.triggerEventDatas = {};
    if (std::find(save.triggerEventDatas.begin(), save.triggerEventDatas.end(), e) == save.triggerEventDatas.end())
      save.triggerEventDatas.push_back(e);
  };
  auto endOfFamily = [&] { queueAndKeep(entry(census.firstLiving, event_id::GameOver, false)); };

  if (save.loanMoney) {
    LoanMoney& loan = *save.loanMoney;
    if (loan.LoadMonth > 0) {
      loan.LoanGold = SatAdd(loan.LoanGold, -static_cast<long long>(loan.MonthGold));
      loan.LoadMonth -= 1;
      if (values.ResertRoleFamilyGold() < 0) {
        if (loan.LoanGold <= 0) save.loanMoney = std::make_shared<LoanMoney>();
        endOfFamily();
        return out;
      }
      if (loan.LoanGold <= 0) {
        save.loanMoney = std::make_shared<LoanMoney>();
        out.loanRepaid = true;
      }
    }
    // Read through save.loanMoney: a repaid loan was replaced above, so the loan reference may
    // dangle here.
    if (save.loanMoney->LoanGold > 0 && IsLiquidation(income(), values.ResertRoleFamilyGold()) &&
        save.loanMoney->PopUpGold == 0) {
      queueAndKeep(entry(census.oldestLiving, GameConfigSetting::LoanEventID, true));
      // Stops the prompt from being queued again for this loan.
      save.loanMoney->PopUpGold = 1;
      out.saveChanged = true;
      return out;
    }
  }
  // Bankruptcy waits while any loan is left, and one queued entry is enough.
  const int loanLeft = save.loanMoney ? save.loanMoney->LoanGold : 0;
  if (values.ResertRoleFamilyGold() < 0 && loanLeft <= 0 &&
      !rules::WhethertoIncludeEventID(state.queue, event_id::Bankruptcy)) {
    // Handed to the queue only: the queue's own mirroring decides whether the save lists it.
    queue(entry(census.oldestLiving, event_id::Bankruptcy, false));
  }
  if (census.living > 0) return out;
  endOfFamily();
  return out;
}

}  // namespace hl
