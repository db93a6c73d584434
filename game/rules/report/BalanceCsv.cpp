/*
 * Formats the yearly rows of one run as CSV and condenses many runs into spreads and totals.
 * RunCsv first gathers the job and event ids of all years, so every line has the same columns.
 * SummarizeSeeds lines the runs up by position, takes three percentiles per figure through
 * SpreadOf, and SummaryCsv prints them. DeathTotals and EventTotals add up the counts over all
 * runs.
 */
#include "game/rules/report/BalanceCsv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace hl::report {

namespace {

// The set merges the ids of all years and keeps them in ascending order, which becomes the column
// order.
template <class Key>
std::set<Key> keysOf(const std::vector<BalanceYear>& years, std::map<Key, int> BalanceYear::*field) {
  std::set<Key> keys;
  for (const BalanceYear& y : years)
    for (const auto& [k, v] : y.*field) keys.insert(k);
  return keys;
}

int countOf(const std::map<int, int>& m, int key) {
  auto it = m.find(key);
  return it == m.end() ? 0 : it->second;
}

// Appended piece by piece: g++ 12 warns falsely on "," + std::to_string(...).
void field(std::string& line, const std::string& text) {
  // No comma goes before the first cell of a line, which is recognised by an empty text or a line
  // break just before it.
  if (!line.empty() && line.back() != '\n') line += ',';
  line += text;
}

// A header cell with the column's name; quoted when the name holds a comma or quote.
std::string named(const std::string& column, int id, const ColumnName& name) {
  std::string text = column;
  const std::string n = name ? name(id) : std::string();
  // An empty function and an empty name both leave the plain column name.
  if (n.empty()) return text;
  text += ' ';
  text += n;
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside a quoted cell is doubled: event_7 Say "Hi" is written as "event_7 Say
    // ""Hi""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string number(double v) {
  char buf[32];
  // This format drops trailing zeros, so 3.0 is written as 3.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

std::string RunCsv(const std::vector<BalanceYear>& years, const ColumnName& jobName, const ColumnName& eventName) {
  const std::set<int> jobs = keysOf(years, &BalanceYear::jobs);
  const std::set<int> events = keysOf(years, &BalanceYear::events);
  std::string out;
  // The order of the header cells must match the order of the values written for each year below;
  // a new column needs both.
  for (const char* name : {"year", "living", "generations", "births", "deaths"}) field(out, name);
  for (DeathCause c : kDeathCauses) field(out, std::string("deaths_") + CauseName(c));
  for (const char* name : {"money", "income", "hearts", "loan", "loans_taken", "bankruptcies", "repeats"})
    field(out, name);
  for (int j : jobs) field(out, named("job_" + std::to_string(j), j, jobName));
  for (int e : events) field(out, named("event_" + std::to_string(e), e, eventName));
  out += '\n';
  for (const BalanceYear& y : years) {
    for (int f : {y.year, y.living, y.generations, y.births, y.deathsTotal()}) field(out, std::to_string(f));
    for (DeathCause c : kDeathCauses) {
      auto it = y.deaths.find(c);
      field(out, std::to_string(it == y.deaths.end() ? 0 : it->second));
    }
    for (int f : {y.money, y.income, y.hearts, y.loan, y.loansTaken, y.bankruptcies, y.repeats})
      field(out, std::to_string(f));
    // Goes through the ids of the whole run, not of this year, and writes 0 where the year has
    // none, so the cells stay under their headers.
    for (int j : jobs) field(out, std::to_string(countOf(y.jobs, j)));
    for (int e : events) field(out, std::to_string(countOf(y.events, e)));
    out += '\n';
  }
  return out;
}

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  // Nearest rank takes a value that really occurs: for 10, 20, 30, 40 the ranks are 0.4, 2 and 3.6
  // rounded up to 1, 2 and 4, giving 10, 20 and 40. The clamp keeps the rank inside the list.
  auto rank = [&](double p) {
    const auto i = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(i, 1, values.size()) - 1];
  };
  return {rank(0.1), rank(0.5), rank(0.9)};
}

std::vector<SeedSummaryYear> SummarizeSeeds(const std::vector<std::vector<BalanceYear>>& runs) {
  size_t longest = 0;
  for (const auto& r : runs) longest = std::max(longest, r.size());
  std::vector<SeedSummaryYear> out;
  for (size_t i = 0; i < longest; ++i) {
    std::vector<double> living, money, repeats;
    SeedSummaryYear s;
    for (const auto& r : runs) {
      // A family that has ended adds 0 to the living but nothing to money or repeats, which would
      // otherwise be pulled down by runs that are over.
      if (i >= r.size()) {
        living.push_back(0);
        continue;
      }
      s.year = r[i].year;
      living.push_back(r[i].living);
      money.push_back(r[i].money);
      // A year without living members counts as 0 repeats, which avoids dividing by zero.
      repeats.push_back(r[i].living > 0 ? static_cast<double>(r[i].repeats) / r[i].living : 0);
    }
    // Must be read before money is moved from below; its size is the number of runs that reach
    // this year.
    s.seeds = static_cast<int>(money.size());
    s.living = SpreadOf(std::move(living));
    s.money = SpreadOf(std::move(money));
    s.repeats = SpreadOf(std::move(repeats));
    out.push_back(s);
  }
  return out;
}

std::string SummaryCsv(const std::vector<SeedSummaryYear>& summary) {
  std::string out =
      "year,seeds,living_p10,living_median,living_p90,money_p10,money_median,money_p90,"
      "repeats_per_member_p10,repeats_per_member_median,repeats_per_member_p90\n";
  for (const SeedSummaryYear& s : summary) {
    field(out, std::to_string(s.year));
    field(out, std::to_string(s.seeds));
    // This order has to match the column titles written above.
    for (double v : {s.living.low, s.living.median, s.living.high, s.money.low, s.money.median, s.money.high,
                     s.repeats.low, s.repeats.median, s.repeats.high})
      field(out, number(v));
    out += '\n';
  }
  return out;
}

std::vector<std::pair<DeathCause, int>> DeathTotals(const std::vector<std::vector<BalanceYear>>& runs) {
  std::vector<std::pair<DeathCause, int>> out;
  for (DeathCause c : kDeathCauses) {
    int n = 0;
    for (const auto& r : runs)
      for (const BalanceYear& y : r)
        if (auto it = y.deaths.find(c); it != y.deaths.end()) n += it->second;
    // A cause without deaths is still listed, with 0.
    out.emplace_back(c, n);
  }
  return out;
}

std::vector<std::pair<int, int>> EventTotals(const std::vector<std::vector<BalanceYear>>& runs) {
  std::map<int, int> totals;
  for (const auto& r : runs)
    for (const BalanceYear& y : r)
      for (const auto& [id, n] : y.events) totals[id] += n;
  std::vector<std::pair<int, int>> out(totals.begin(), totals.end());
  // The map delivers ids in ascending order and the stable sort keeps it among equal counts, so
  // the output is the same each time.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return out;
}

}  // namespace hl::report
