#pragma once
// How a player without a screen picks an event option: the first, a seeded
// random one, or the one with the best expected outcome for the family.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "game/rules/events/EventRun.h"

namespace hl::rules {

enum class AutoChoice { First, Random, Greedy };

// "first", "random" or "greedy"; false for anything else.
bool ParseAutoChoice(const std::string& text, AutoChoice& out);

// The greedy score of one result list: every participant's stat changes count
// kStatPoint each, a death costs kDeath, the income change counts a year of it, the money change
// itself; amounts drawn from a cost row count as the row's middle. No draw is
// made, so scoring leaves the game's generator alone.
inline constexpr double kStatPoint = 100.0;
inline constexpr double kDeath = 1e6;
double ResultListScore(const StrList& list, const ConfigTables& cfg);

// A person joining the family (each birth of a delivery, the spouse a wedding
// keeps) outweighs any price an event asks: a line that skips them ends with
// its founders' children.
inline constexpr double kNewMember = 20000.0;
// Being hired at a job interview: about three years of a starting pay (the
// offer's pay is not in the lists). Without it an idle adult keeps costing
// what they cost as a teenager.
inline constexpr double kNewJob = 10000.0;
// Result list `resultIndex` (1..8) of the event: its ResultListScore, plus
// kNewMember when it brings a person into the family and kNewJob when it hires.
double EventResultScore(const GameEvent& event, int resultIndex, const ConfigTables& cfg);

// Option i's expected score: its shown money plus its two result lists
// weighted by the chance of each (the chance shown or rolled, 0..100). An
// option that jumps to another event (a meeting to its wedding, a pregnancy to
// its delivery) adds the best option of that event, judged one step ahead
// from its lists alone: there a fixed chance counts as written and a chance
// read from stats as even odds, and its shown costs are not counted.
double ExpectedOptionScore(const GameEvent& event, size_t i, const EventOption& option,
                           const ConfigTables& cfg);

// The option to tap among `options`, skipping the `spent` ones (options that
// left the dialog open). Returns options.size() when none is left.
size_t PickOption(AutoChoice choice, const GameEvent& event, const std::vector<EventOption>& options,
                  const std::vector<bool>& spent, const ConfigTables& cfg, std::mt19937_64& rng);

// The button to tap on the dialog `run` shows: an event option or an
// interview button, by the strategy; 0 for a notice (its one way on). The
// window's automatic player and the self-played years both ask this, so the
// same seed makes the same choices whichever plays.
size_t PickAnswer(AutoChoice choice, const EventRun& run, const ConfigTables& cfg, std::mt19937_64& rng);

}  // namespace hl::rules
