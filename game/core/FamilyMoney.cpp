// The family's income and the money rules of the main system.
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/buildings/HoseSystem.h"
#include "game/core/Enums.h"
#include "game/core/GameConfigSetting.h"
#include "game/core/MainSystem.h"
#include "game/core/Saturate.h"
#include "game/family/FamilyMgr.h"
#include "game/save/PlayerPrefsMgr.h"
#include "game/save/SaveRecords.h"

namespace hl {

namespace {

constexpr const char* kNoMembers = "Current Being Alive role number is 0 !";

// Calls fn on the records whose RoleDead is 0. False means there is no family service or no
// entries at all; a family whose members are all dead returns true without a call, so the callers
// report 0 and log no error.
template <class Fn>
bool forEachLivingRecord(Fn fn) {
  auto* family = FamilyMgr::Instance();
  if (!family || family->_DicFamily.empty()) return false;
  for (const auto& entry : family->_DicFamily) {
    RoleBaseData* r = FamilyRegistry::RecordOf(entry);
    if (r && r->RoleDead == 0) fn(*r);
  }
  return true;
}

}  // namespace

// Adds up only living members whose RoleCreater is 1, then adds business income and takes off the
// loan payment. This is more than a query, as it can set up a loan's terms and save them.
int MainSystem::GetCurrentAllIncome() {
  int sum = 0;
  if (!forEachLivingRecord([&](const RoleBaseData& r) {
        if (r.RoleCreater == 1) sum = SatAdd(sum, SatAdd(r.RoleEconomy, r.RoleRewardMoney));
      })) {
    eng::logError(kNoMembers);
    return 0;
  }
  int business = HoseSystem::Instance().GetNoHoseUnitGold();
  auto* prefs = PlayerPrefsMgr::Instance();
  if (!prefs || !prefs->roleSaveData || !prefs->roleSaveData->loanMoney) return SatAdd(sum, business);
  LoanMoney& loan = *prefs->roleSaveData->loanMoney;
  // A loan with gold but no months gets its term here: LoanGold 2400 becomes 24 months at 100.
  // Once LoadMonth is set, later calls skip this block and its save.
  if (loan.LoadMonth == 0 && loan.LoanGold > 0) {
    loan.LoadMonth = 24;
    loan.MonthGold = loan.LoanGold / 24;
    prefs->SaveTreeJsonToFile();
  }
  // Widened before the minus, so negating the lowest int cannot overflow.
  if (loan.LoadMonth > 0) return SatAdd(SatAdd(sum, business), -static_cast<long long>(loan.MonthGold));
  return SatAdd(sum, business);
}

// Unlike GetCurrentAllIncome, this counts living members whatever their RoleCreater, and leaves
// out businesses and the loan.
int MainSystem::GetCurrentFirmAllIncome() const {
  int sum = 0;
  if (!forEachLivingRecord([&](const RoleBaseData& r) { sum = SatAdd(sum, SatAdd(r.RoleEconomy, r.RoleRewardMoney)); })) {
    eng::logError(kNoMembers);
    return 0;
  }
  return sum;
}

int MainSystem::GetCurrentBeingAliveNumber() const {
  int n = 0;
  if (!forEachLivingRecord([&](const RoleBaseData&) { ++n; })) {
    eng::logError(kNoMembers);
    return 0;
  }
  return n;
}

bool MainSystem::IsLiquidation() {
  int income = GetCurrentAllIncome();
  // Past this point income is negative, so the divisor below is above zero.
  if (income >= 0) return false;
  auto* prefs = PlayerPrefsMgr::Instance();
  int balance = prefs ? prefs->ResertRoleFamilyGold() : 0;
  // The quotient is how many whole times the balance covers the loss: 350 against an income of
  // -100 gives 3, which is true if OpenLiquidation is 3 or more.
  return GameConfigSetting::OpenLiquidation >= balance / -static_cast<long long>(income);
}

// A stats value other than Love or Gold changes no figure but still refreshes the main panel;
// without the save service nothing happens.
void MainSystem::ReflushStatsInfo(int stats, int addnum) {
  auto* prefs = PlayerPrefsMgr::Instance();
  if (!prefs) return;
  if (stats == static_cast<int>(AdsAddStats::Love)) {
    prefs->SetResertRoleFamilyLove(SatAdd(prefs->ResertRoleFamilyLove(), addnum));
  } else if (stats == static_cast<int>(AdsAddStats::Gold)) {
    int balance = prefs->ResertRoleFamilyGold();
    SetMainGoldTxt("事件 Main 1  ,金币 " + std::to_string(addnum) + " ,总: " + std::to_string(balance) +
                   " ,简化: " + GetCurrentAllIncomeToString(balance));
    prefs->SetResertRoleFamilyGold(SatAdd(balance, addnum));
  }
  ReflushMainPanel();
}

}  // namespace hl
