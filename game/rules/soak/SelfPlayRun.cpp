#include "game/rules/soak/SelfPlayRun.h"

#include "game/rules/report/BalanceCollector.h"
#include "game/rules/soak/FamilyInvariants.h"
#include "game/rules/soak/RoadPlayer.h"

namespace hl::soak {

namespace {

// `member` names whom the event just played happened to (0 when unknown).
SelfPlayResult PlayYears(GameState& s, int years, report::BalanceCollector& collector, RulesPlay& play,
                         const std::function<bool()>& ended, YearlyChecks checks,
                         const std::function<int()>& member = {}) {
  SelfPlayResult out;
  play.eventPlayed = [&](int eventId) { collector.EventPlayed(s, eventId, member ? member() : 0); };
  for (int i = 1; i <= years; ++i) {
    // The year that ends is the one the calendar was in on its last day; a
    // family that ended within a year closes the year it ended in.
    play.PlayYear();
    const GameDate d = play.date();
    collector.CloseYear(s, d.month == 1 && d.day == 1 ? d.year - 1 : d.year);
    // The game-over dialog holds the last entry current: that is no stuck queue.
    const bool over = ended && ended();
    out.problems = CheckFamilyInvariants(
        s, {.dialogOpen = over, .reportedIncome = std::nullopt, .saveRoundTrip = checks.saveRoundTrip});
    if (!out.problems.empty()) {
      out.failedYear = i;
      break;
    }
    if (over) {
      out.endedYear = play.date().year;
      break;
    }
  }
  out.years = collector.years();
  return out;
}

}  // namespace

SelfPlayResult PlaySelf(GameState& s, int years, EventPlayer player, const std::function<bool()>& ended,
                        YearlyChecks checks) {
  report::BalanceCollector collector(s);
  RulesPlay play(s, std::move(player));
  return PlayYears(s, years, collector, play, ended, checks);
}

SelfPlayResult PlaySelf(GameState& s, int years, rules::AutoChoice choice, uint64_t seed, YearlyChecks checks) {
  report::BalanceCollector collector(s);
  RoadPlayer player(s, choice, seed);
  RulesPlay play(s, [&player](GameState&, const rules::Dispatch& d) { return player.Play(d); });
  player.UseRoster([&play] { return &play.roster(); });
  play.halted = [&player] { return player.gameOver(); };
  return PlayYears(
      s, years, collector, play, [&player] { return player.gameOver(); }, checks,
      [&player] { return player.lastMember(); });
}

}  // namespace hl::soak
