/*
 * Plays whole games without a window, one per consecutive seed, and sums up how they went. Each
 * seed boots its own family, plays it on a detached state and leaves its yearly records for the
 * balance report, which is written after the last run. Problems go to stderr and the summary to
 * stdout. A family dying out is only counted, while a failed check also turns the exit code to 1.
 */
#include "app/SelfPlay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/BalanceReport.h"
#include "engine/core/Log.h"
#include "game/rules/events/OptionChoice.h"
#include "game/rules/soak/DetachedState.h"
#include "game/rules/soak/SelfPlayRun.h"
#include "game/shell/HeadlessFamily.h"

namespace app {

namespace {

void say(const std::string& text) { std::fprintf(stderr, "hearthline: %s\n", text.c_str()); }

// 12145 -> "12,145".
std::string Thousands(long long n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: for 12145 at i = 2, with 3
    // left. Expects n not to be negative, as a minus sign would count as a digit.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

int runSelfPlay(const AppOptions& options, const std::filesystem::path& assets,
                const std::filesystem::path& font) {
  // The rules log every month; a thousand years of that is noise unless asked for.
  eng::setLogEcho(options.log == "info" || std::getenv("HEARTHLINE_LOG") != nullptr);
  hl::rules::AutoChoice choice = hl::rules::AutoChoice::Greedy;
  if (!options.autoplay.empty()) hl::rules::ParseAutoChoice(options.autoplay, choice);
  const uint64_t first = options.effectiveSeed(1);
  const auto start = std::chrono::steady_clock::now();
  std::vector<SeedRun> runs;
  const hl::ConfigTables* tables = nullptr;
  std::unique_ptr<hl::HeadlessFamily> last;  // keeps the tables alive for the report
  int failed = 0, ended = 0;
  long long played = 0;  // a run stops early when its family ends or a check fails
  for (int i = 0; i < options.seeds; ++i) {
    const uint64_t seed = first + static_cast<uint64_t>(i);
    auto booted = std::make_unique<hl::HeadlessFamily>(assets, seed, options.lang);
    // A family that cannot boot ends everything here, without summary or report, even if earlier
    // seeds have played.
    if (std::string why = booted->problem(); !why.empty()) {
      say(why);
      return 1;
    }
    const auto s = hl::soak::DetachFromServices(booted->state());
    // The save's round trip is the soak's check; a balance run keeps to the family's.
    hl::soak::SelfPlayResult r =
        hl::soak::PlaySelf(s->state, options.years, choice, seed, {.saveRoundTrip = false});
    played += static_cast<long long>(r.years.size());
    if (r.endedYear) ++ended;
    if (r.endedYear) say("seed " + std::to_string(seed) + ": nobody left in " + std::to_string(r.endedYear));
    if (!r.ok()) {
      ++failed;
      say("seed " + std::to_string(seed) + ", year " + std::to_string(r.failedYear) + ":");
      for (const std::string& p : r.problems) say("  " + p);
      // Names this run's own seed, not the first one, so the replay goes straight to the failing
      // game.
      say("replay: hearthline --headless --autoplay " +
          (options.autoplay.empty() ? "greedy" : options.autoplay) + " --years " +
          std::to_string(options.years) + " --seed " + std::to_string(seed));
    }
    // Moves the years out, so r.years has to be counted before this. Failed runs go into the
    // report too.
    runs.push_back({seed, std::move(r.years)});
    tables = &booted->state().tables;
    // Frees the previous family, which is why tables is pointed at the new one first. Moving the
    // pointer leaves the family itself in place, so tables stays valid.
    last = std::move(booted);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("played %s game years over %d run%s in %.2f s; %d famil%s ended; %d failed %s checks\n",
              Thousands(played).c_str(), options.seeds, options.seeds == 1 ? "" : "s", seconds, ended,
              ended == 1 ? "y" : "ies", failed, failed == 1 ? "its" : "their");
  // tables is null when no seed was played; otherwise last is set as well.
  if (!options.report.empty() && tables) {
    if (std::string error = writeBalanceReport(options.report, runs, *tables, font, last->language());
        !error.empty()) {
      say("balance report: " + error);
      return 1;
    }
    std::printf("balance report in %s\n", options.report.string().c_str());
  }
  // Failed checks do not hold back the report, but they still decide the exit code.
  return failed ? 1 : 0;
}

}  // namespace app
