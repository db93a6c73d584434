#include "game/rules/events/OptionChoice.h"

#include <cstdlib>

#include "game/rules/careers/InterviewRoll.h"
#include "game/rules/outcomes/ResultAmounts.h"

namespace hl::rules {

namespace {

double ExpectedAmount(int v, const ConfigTables& cfg) {
  if (std::abs(v) < 1001) return v;
  const GameEventCost* row = cfg.GetEventCostGoldConfig(v);
  if (!row || row->Section.size() < 2) return 0;
  return (row->Section[0] + row->Section[1] - 1) / 2.0;  // the draw is in [low, high)
}

std::vector<size_t> Unspent(size_t count, const std::vector<bool>& spent) {
  std::vector<size_t> open;
  for (size_t i = 0; i < count; ++i)
    if (i >= spent.size() || !spent[i]) open.push_back(i);
  return open;
}

// First or random among `open` (not empty).
size_t PlainPick(AutoChoice choice, const std::vector<size_t>& open, std::mt19937_64& rng) {
  return choice == AutoChoice::Random ? open[static_cast<size_t>(rng() % open.size())] : open.front();
}

}  // namespace

bool ParseAutoChoice(const std::string& text, AutoChoice& out) {
  if (text == "first")
    out = AutoChoice::First;
  else if (text == "random")
    out = AutoChoice::Random;
  else if (text == "greedy")
    out = AutoChoice::Greedy;
  else
    return false;
  return true;
}

double ResultListScore(const StrList& list, const ConfigTables& cfg) {
  double score =
      12.0 * ExpectedAmount(ResultElement(list, 2), cfg) + ExpectedAmount(ResultElement(list, 4), cfg);
  if (const GameEventStats* stats = cfg.GetEventStatsConfig(ResultElement(list, 3)))
    for (int p = 0; p < 7; ++p) {
      const IntList& changes = stats->RoleStats(p);
      if (changes.size() < 2) continue;
      // Element 0 of 0 kills the participant; the others are the five stats' changes.
      if (changes[0] == 0) score -= kDeath;
      for (size_t k = 1; k < changes.size() && k <= 5; ++k) score += kStatPoint * changes[k];
    }
  return score;
}

double ExpectedOptionScore(const GameEvent& event, size_t i, const EventOption& option,
                           const ConfigTables& cfg) {
  const int n = static_cast<int>(i) * 2 + 1;
  const StrList& first = event.ResultIndex(n);
  const StrList& second = event.ResultIndex(n + 1);
  double score = option.view.coseGold;
  // As the roll: only when both lists are real does the second one ever apply.
  if (ResultElement(first, 0) != 0 && ResultElement(second, 0) != 0) {
    const double p = option.view.btnLv / 100.0;
    score += p * ResultListScore(first, cfg) + (1 - p) * ResultListScore(second, cfg);
  } else {
    score += ResultListScore(first, cfg);
  }
  return score;
}

size_t PickOption(AutoChoice choice, const GameEvent& event, const std::vector<EventOption>& options,
                  const std::vector<bool>& spent, const ConfigTables& cfg, std::mt19937_64& rng) {
  const std::vector<size_t> open = Unspent(options.size(), spent);
  if (open.empty()) return options.size();
  if (choice != AutoChoice::Greedy) return PlainPick(choice, open, rng);
  size_t best = open.front();
  double bestScore = ExpectedOptionScore(event, best, options[best], cfg);
  for (size_t i : open) {
    const double s = ExpectedOptionScore(event, i, options[i], cfg);
    if (s > bestScore) best = i, bestScore = s;
  }
  return best;
}

size_t PickAnswer(AutoChoice choice, const EventRun& run, const ConfigTables& cfg, std::mt19937_64& rng) {
  const GameEvent* event = run.event();
  if (!event || (run.form() != EventForm::Options && run.form() != EventForm::Interview)) return 0;
  // An advertisement for new amounts or another offer is watched once per
  // event, or a strategy that likes it would watch them for good.
  std::vector<bool> skip = run.spentOptions();
  skip.resize(run.buttonCount());
  bool anyLeft = false;
  for (size_t i = 0; i < skip.size(); ++i) {
    if (i < run.reopenedOptions().size() && run.reopenedOptions()[i]) skip[i] = true;
    anyLeft = anyLeft || !skip[i];
  }
  if (!anyLeft) skip = run.spentOptions();
  if (run.form() == EventForm::Options) return PickOption(choice, *event, run.options(), skip, cfg, rng);
  // The interview's buttons: apply, decline, or an advertisement for another
  // offer. Greedy applies.
  const std::vector<size_t> open = Unspent(run.buttonCount(), skip);
  if (open.empty()) return run.buttonCount();
  if (choice != AutoChoice::Greedy) return PlainPick(choice, open, rng);
  for (size_t i : open)
    if (InterviewTapOf(*event, static_cast<int>(i)) == InterviewTap::Apply) return i;
  return open.front();
}

}  // namespace hl::rules
