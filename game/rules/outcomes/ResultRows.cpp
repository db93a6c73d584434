/*
 * Turns an EventResult into the strings and rows the dialog draws, without changing the result or
 * the tree. BuildResultView chooses by panel: 4 takes two fixed language texts, 1 adds stat rows
 * and a money or income line to the event's text, 3 adds a money line. Stat changes are read again
 * from the stats row the applied list names, and the value before each change is worked back from
 * the person's present stat, so the outcome handlers must have changed the tree first.
 */
#include "game/rules/outcomes/ResultRows.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/model/EventIds.h"
#include "game/rules/People.h"
#include "game/rules/outcomes/ShortMoney.h"
#include "game/rules/outcomes/StatRules.h"
#include "game/rules/outcomes/TextMarkers.h"

namespace hl {

namespace {

constexpr const char* kRed = "<color=#D71100>";
constexpr const char* kGreen = "<color=#07911C>";

// For these results the newborns' ids are counted in RoleID, and panelOneRows takes BabyNum off to
// leave them without rows.
bool isBirth(const EventResult& r) {
  return r.gameEvent && (r.gameEvent->ID == event_id::BabyBorn || r.gameEvent->ID == event_id::EarlyBirth) &&
         (r.ResultID == 1 || r.ResultID == 3);
}

const StrList& appliedList(const EventResult& r) {
  static const StrList none;
  return r.gameEvent ? r.gameEvent->ResultIndex(r.ResultID) : none;
}

ResultStatRow statRow(PersonRef p, int statType, int change, bool withIcon, bool showHead) {
  ResultStatRow row;
  row.roleId = p.record->RoleID;
  row.statType = statType;
  row.change = change;
  row.to = StatOf(*p.record, statType);
  // The old value is derived, not stored: a stat now at 60 with a change of +10 starts from 50.
  // The clamp keeps the start of the row within the stat's range.
  row.from = std::clamp(row.to - change, 0, StatMax(statType));
  row.withIcon = withIcon;
  row.showHead = showHead;
  return row;
}

void panelOneRows(const EventResult& r, const ConfigTables& cfg, const std::shared_ptr<TreeNode>& tree,
                  ResultView& v) {
  // The newborns must be the last ids of RoleID: with four ids and BabyNum 2, rows are built for
  // the first two.
  int n = static_cast<int>(r.RoleID.size()) - (isBirth(r) ? r.BabyNum : 0);
  const GameEvent& e = *r.gameEvent;
  bool couple = e.EventType == static_cast<int>(EventType::EventSingle) ||
                (e.ID == event_id::SharedInvestment && r.ResultID == 5);
  for (int i = 0; i < n; ++i) {
    PersonRef p = FindPersonRef(r.RoleID[i], tree);
    if (!p) continue;
    // Here the changes always come from person 1's list, whatever place the id has in RoleID.
    if (couple) {
      if (p.isMate) continue;  // the candidate spouse gets no rows
      for (int s = 0; s < 5; ++s)
        if (int c = GetStatsNumber(r, cfg, 1, s)) v.rows.push_back(statRow(p, s + 1, c, true, false));
      continue;
    }
    bool first = true;
    for (int s = 0; s < 5; ++s) {
      // GetStatsNumber counts people from 1 and stats from 0, while statRow numbers stats from 1,
      // hence i + 1 here and s + 1 below.
      int c = GetStatsNumber(r, cfg, i + 1, s);
      if (c == 0) continue;
      // Icons appear when several people are listed. The head goes on the first row actually
      // added, so unchanged stats before it do not use it up.
      v.rows.push_back(statRow(p, s + 1, c, n > 1, n > 1 && first));
      first = false;
    }
    // Passing the present value as the change makes from come out as 0.
    if (e.ID == event_id::FirstJob && r.ResultID == 1)  // the new proficiency is shown whole
      v.rows.push_back(statRow(p, 5, p.record->RoleProficiency, false, false));
    if (n > 1 && i != n - 1) v.rows.push_back({.separator = true, .roleId = p.record->RoleID});
  }
}

// R is the person's income after the change and G the change itself. With R 1500 and G -1500 the
// line is a green +$1.5K/s followed by a red -$1.5K/s in brackets. The mate flag matters only when
// R is negative and G is not.
std::string incomeLine(bool mate, long long R, long long G) {
  std::string r = ShortMoney(std::llabs(R)), g = ShortMoney(std::llabs(G));
  if (R < 0 && G < 0) return std::string(kRed) + "-$" + r + "/s(-$" + g + "/s)</color>";
  if (R < 0) return mate ? std::string(kRed) + "-$" + r + "/s(" + kGreen + "+$" + g + "/s</color>)</color>"
                         : std::string(kGreen) + "-$" + r + "/s(+$" + g + "/s)</color>";
  if (G < 0) return std::string(kGreen) + "+$" + r + "/s(" + kRed + "-$" + g + "/s</color>)</color>";
  return std::string(kGreen) + "+$" + r + "/s(+$" + g + "/s)</color>";
}

void panelOneMoney(const EventResult& r, const std::shared_ptr<TreeNode>& tree, ResultView& v) {
  if (r.Golde == 0) return;
  PersonRef first = r.RoleID.empty() ? PersonRef{} : FindPersonRef(r.RoleID[0], tree);
  if (!first) return;
  const StrList& over = appliedList(r);
  if (r.gameEvent->EventType == static_cast<int>(EventType::EventFindWork)) {
    v.moneyShown = true;
    v.moneyLine = r.Golde < 1 ? RedAmount(r.Golde, "/s</color>") : GreenAmount(r.Golde, "/s</color>");
  } else if (over.size() > 1) {
    // Element 2 is the amount the Income step resolves, so a value other than 0 means that Golde
    // changed a person's income and is shown beside the new total. Otherwise Golde was a single
    // sum of money.
    if (over.size() > 2 && ConfigTables::ParseDecimal(over[2]).value_or(0) != 0) {
      v.incomeShown = true;
      v.incomeLine = incomeLine(first.isMate, first.record->RoleEconomy, r.Golde);
    } else {
      v.moneyShown = true;
      v.moneyLine = r.Golde < 0 ? RedAmount(r.Golde) : GreenAmount(r.Golde);
    }
  }
}

void panelThreeMoney(const EventResult& r, ResultView& v) {
  // Nothing to show for 0: the line is hidden rather than left from an earlier result.
  if (r.Golde == 0) return;
  v.moneyShown = true;
  // Zero has already returned, so this branch holds just the negative amounts.
  if (r.Golde < 1) {
    v.moneyLine = RedAmount(r.Golde);
    return;
  }
  // These results set a regular income, so the amount is shown per second.
  bool pension = r.gameEvent && ((r.gameEvent->ID == event_id::RetireOutside && r.ResultID == 1) ||
                                 r.gameEvent->ID == event_id::RetireFamilyBusiness);
  v.moneyLine = GreenAmount(r.Golde, pension ? "/s</color>" : "</color>");
}

}  // namespace

// The sign is written here and the amount made absolute: -1500 gives "-$1.5K" in red.
std::string RedAmount(long long amount, const char* close) {
  return std::string(kRed) + "-$" + ShortMoney(std::llabs(amount)) + close;
}

// Expects an amount that is not negative, because the plus sign is fixed and the value is passed
// on as it is.
std::string GreenAmount(long long amount, const char* close) {
  return std::string(kGreen) + "+$" + ShortMoney(amount) + close;
}

int GetStatsNumber(const EventResult& r, const ConfigTables& cfg, int index, int stat) {
  const StrList& over = appliedList(r);
  // Element 3 names the stats row, the same element the StatsRow step reads. A list too short or a
  // text that is not a number gives 0, which is handled like a missing row.
  int id = over.size() > 3 ? ConfigTables::ParseDecimal(over[3]).value_or(0) : 0;
  const GameEventStats* row = id ? cfg.GetEventStatsConfig(id) : nullptr;
  if (!row) {
    eng::logError("结果异常 " + std::to_string(r.gameEvent ? r.gameEvent->ID : 0) +
                  " ,index : " + std::to_string(r.ResultID));
    return 0;
  }
  if (index < 1 || index > 7) return 0;
  const IntList& list = row->RoleStats(index - 1);
  // Element 0 of a person's list is survival, so the stats start one further on: index 2 and stat
  // 2 read element 3 of the second person's list, which is health.
  size_t at = static_cast<size_t>(stat) + 1;
  return at < list.size() ? list[at] : 0;
}

std::string GetResultTxt(const EventResult& r, const std::shared_ptr<TreeNode>& tree) {
  const StrList& over = appliedList(r);
  if (over.size() < 2) return "";
  std::string text = FillNameMarkers(over[1], r.RoleID, tree);
  // The school and job names are filled in only when the result's first person is found in the
  // tree.
  if (!r.RoleID.empty() && FindPersonRef(r.RoleID[0], tree)) {
    ReplaceAll(text, "zy", r.SpecialtyName);
    ReplaceAll(text, "hy", r.ProfessionName);
  }
  return text;
}

ResultView BuildResultView(const EventResult& r, const ConfigTables& cfg, const std::shared_ptr<TreeNode>& tree,
                           LanguageType language) {
  ResultView v;
  v.panel = r.panel;
  // Comes before the event check because this panel needs no event.
  if (v.panel == 4) {
    v.title = cfg.GetLanguageStr("daikaun", language);
    v.text = cfg.GetLanguageStr("daikuanjieqing", language);
    return v;
  }
  // The panel builders below read gameEvent without checking it, so a result without an event must
  // leave here.
  if (!r.gameEvent) return v;
  v.title = r.gameEvent->Title;
  v.heads = r.RoleID;
  v.text = GetResultTxt(r, tree);
  if (v.panel == 1) {
    panelOneRows(r, cfg, tree, v);
    panelOneMoney(r, tree, v);
  } else if (v.panel == 3) {
    panelThreeMoney(r, v);
  }
  return v;
}

}  // namespace hl
