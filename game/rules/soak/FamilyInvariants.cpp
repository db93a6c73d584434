/*
 * Tests a game state against a set of rules and gathers the broken ones as lines of text instead
 * of stopping at the first. CheckFamilyInvariants walks the tree to collect the living ids, then
 * goes through stats, buildings, queue and money, and last, if asked, the save's round trip. The
 * helpers append to one shared list, so the order of the lines follows the order of the calls.
 */
#include "game/rules/soak/FamilyInvariants.h"

#include <unordered_map>
#include <unordered_set>

#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/SaveJson.h"
#include "game/model/TreeLookups.h"
#include "game/rules/FamilyIncome.h"
#include "game/rules/events/EventQueue.h"

namespace hl::soak {

namespace {

using Problems = std::vector<std::string>;
using GC = GameConfigSetting;

std::string who(const RoleBaseData& r) { return "person " + std::to_string(r.RoleID); }

void checkStats(const RoleBaseData& r, Problems& out) {
  struct Stat {
    const char* name;
    int value, max;
  };
  const Stat stats[] = {
      {"RoleIntelligence", r.RoleIntelligence, GC::MaxIntelligence},
      {"RoleCharm", r.RoleCharm, GC::MaxCharm},
      {"RoleHealth", r.RoleHealth, GC::MaxHealth},
      {"RoleHappy", r.RoleHappy, GC::MaxHappy},
      {"RoleProficiency", r.RoleProficiency, GC::MaxProficiency},
  };
  // Both ends are allowed: with a maximum of 100, the values 0 and 100 pass while -1 and 101 are
  // reported.
  for (const Stat& s : stats)
    if (s.value < 0 || s.value > s.max)
      out.push_back(who(r) + ": " + s.name + " " + std::to_string(s.value) + " outside 0.." +
                    std::to_string(s.max));
}

// Every id once, spouses included; also gathers who is alive.
void checkIds(const PlayerSaveData& save, std::unordered_set<int>& living, Problems& out) {
  std::unordered_map<int, int> seen;
  tree::ForEachPerson(save.roleTreeNode, [&](const RoleBaseData& r) {
    // Reported only when the count reaches 2, so an id used three times still gives one line.
    if (++seen[r.RoleID] == 2) out.push_back(who(r) + ": id used twice in the tree");
    if (r.RoleDead == 0) living.insert(r.RoleID);
  });
}

void checkBuildings(const PlayerSaveData& save, const std::unordered_set<int>& living, Problems& out) {
  for (size_t i = 0; i < save.hoseDatas.size(); ++i) {
    const auto& h = save.hoseDatas[i];
    if (!h) continue;
    // The position in the list is included so that the line points at one entry even where mUnitID
    // repeats.
    const std::string where = "building " + std::to_string(h->mUnitID) + " (#" + std::to_string(i) + ")";
    std::unordered_set<int> here;
    for (int id : h->mRoleID) {
      if (id == 0) continue;  // an empty place
      // The two tests are independent: a dead person 7 listed twice gives three lines, two for not
      // living and one for the repeat.
      if (!living.count(id)) out.push_back(where + ": holds " + std::to_string(id) + ", not a living member");
      if (!here.insert(id).second) out.push_back(where + ": holds " + std::to_string(id) + " twice");
    }
    // 0 means nobody is in charge. Whoever is must be alive, but need not be among the building's
    // mRoleID.
    if (h->BeInChargeID != 0 && !living.count(h->BeInChargeID))
      out.push_back(where + ": run by " + std::to_string(h->BeInChargeID) + ", not a living member");
  }
}

void checkQueue(const GameState& s, const InvariantInputs& in, Problems& out) {
  if (s.queue.triggerEvent && !in.dialogOpen)
    out.push_back("queue: event " + std::to_string(s.queue.triggerEvent->EventID) + " for " +
                  std::to_string(s.queue.triggerEvent->RoleID) + " is current with no dialog showing");
}

void checkMoney(const GameState& s, const InvariantInputs& in, Problems& out) {
  const PlayerSaveData& save = *s.save;
  const int income = economy::EarnersIncome(save);
  // Compared only when the caller reports an income of its own, and then it must match exactly.
  if (in.reportedIncome && *in.reportedIncome != income)
    out.push_back("income: " + std::to_string(*in.reportedIncome) + " reported, the members' records give " +
                  std::to_string(income));
  const LoanMoney* loan = save.loanMoney.get();
  if (loan && (loan->LoanGold < 0 || loan->LoadMonth < 0 || loan->MonthGold < 0))
    out.push_back("loan: negative amount or months (" + std::to_string(loan->LoanGold) + " over " +
                  std::to_string(loan->LoadMonth) + " months)");
  // In debt without a loan, the month's settlement must have queued what
  // follows (bankruptcy, or the family's end); otherwise the debt just stays.
  const bool owes = loan && loan->LoanGold > 0;
  // A balance of exactly 0 is not debt, and a family with nobody alive is exempt. A loan record
  // whose LoanGold is 0 does not count as owing, so it excuses nothing.
  if (s.values.ResertRoleFamilyGold() < 0 && !owes && economy::LivingCount(save) > 0 &&
      !rules::WhethertoIncludeEventID(s.queue, event_id::Bankruptcy) &&
      !rules::WhethertoIncludeEventID(s.queue, event_id::GameOver))
    out.push_back("money: " + std::to_string(s.values.ResertRoleFamilyGold()) +
                  " in debt with neither bankruptcy nor the family's end queued");
}

void checkSaveRoundTrip(const GameState& s, Problems& out) {
  const std::string first = WriteSaveJson(*s.save);
  std::shared_ptr<PlayerSaveData> back;
  try {
    back = ReadSaveJson(first);
  } catch (const SaveFormatError& e) {
    // With nothing read back there is nothing to compare, so the check ends here and the
    // achievements are not tried.
    out.push_back(std::string("save: the written save does not read back: ") + e.what());
    return;
  }
  if (std::string usable = CheckSaveUsable(*back); !usable.empty())
    out.push_back("save: read back unusable: " + usable);
  // Comparing texts catches a value that is written but lost or altered in reading, with no need
  // to compare records field by field. A field the writer leaves out appears in neither text and
  // goes unnoticed.
  if (WriteSaveJson(*back) != first) out.push_back("save: read back and written again, the text differs");
  const std::string acheve = WriteAcheveJson(*s.acheve);
  if (WriteAcheveJson(*ReadAcheveJson(acheve)) != acheve)
    out.push_back("achievements: read back and written again, the text differs");
}

}  // namespace

std::vector<std::string> CheckFamilyInvariants(const GameState& state, const InvariantInputs& in) {
  Problems out;
  // Returns at once because the checks below dereference the save.
  if (!state.save || !state.save->roleTreeNode) return {"save: no family tree"};
  std::unordered_set<int> living;
  checkIds(*state.save, living, out);
  tree::ForEachPerson(state.save->roleTreeNode, [&](const RoleBaseData& r) { checkStats(r, out); });
  // Has to come after checkIds, which fills `living`; with an empty set every resident would be
  // reported.
  checkBuildings(*state.save, living, out);
  checkQueue(state, in, out);
  checkMoney(state, in, out);
  if (in.saveRoundTrip) checkSaveRoundTrip(state, out);
  return out;
}

}  // namespace hl::soak
