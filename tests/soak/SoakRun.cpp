// Plays games by themselves, seed after seed, and checks the family after
// every game year. Usage: soak_run [--seeds N | --seed S] [--years Y]
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/rules/soak/DetachedState.h"
#include "game/rules/soak/SelfPlayRun.h"
#include "game/shell/HeadlessFamily.h"

namespace {

// A run covers `seeds` consecutive seeds from firstSeed on, each played for `years` game years.
struct Args {
  uint64_t firstSeed = 1;
  int seeds = 1;
  int years = 100;
};

// The whole text must be a number: "12x" stops before its end and is refused, as are an empty
// text, a negative number and one too large for long long.
std::optional<long long> wholeNumber(std::string_view s) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

// Reads options in pairs of name and value, so a name without a value fails. Order matters,
// because --seed also sets the count back to 1: "--seed 5 --seeds 3" plays seeds 5, 6 and 7, while
// "--seeds 3 --seed 5" plays only seed 5.
std::optional<Args> parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view opt = argv[i];
    const std::optional<long long> v = wholeNumber(argv[i + 1]);
    if (!v) return std::nullopt;
    if (opt == "--seeds")
      a.seeds = static_cast<int>(*v);
    else if (opt == "--seed")
      a.firstSeed = static_cast<uint64_t>(*v), a.seeds = 1;
    else if (opt == "--years")
      a.years = static_cast<int>(*v);
    else
      return std::nullopt;
  }
  return a;
}

// Returns false, after printing what failed and the command that replays it.
bool soakSeed(uint64_t seed, int years, const char* program) {
  // Returns false in every case, so that a caller can report and leave in one statement. The
  // replay line needs no strategy, since the seed decides it.
  auto fail = [&](int year, const std::string& what) {
    std::fprintf(stderr, "seed %llu, year %d: %s\n", static_cast<unsigned long long>(seed), year,
                 what.c_str());
    std::fprintf(stderr, "replay: %s --seed %llu --years %d\n", program,
                 static_cast<unsigned long long>(seed), years);
    return false;
  };
  hl::HeadlessFamily booted(HEARTHLINE_ASSETS_DIR, seed);
  // Year 0 marks a failure to boot, before any year was played.
  if (std::string why = booted.problem(); !why.empty()) return fail(0, why);
  const auto s = hl::soak::DetachFromServices(booted.state());
  // Every strategy gets its share of the seeds; the seed alone says which.
  constexpr hl::rules::AutoChoice kChoices[] = {hl::rules::AutoChoice::Random, hl::rules::AutoChoice::Greedy,
                                                hl::rules::AutoChoice::First};
  // Seed 1 plays Greedy, seed 2 First and seed 3 Random, then the round starts again.
  const hl::soak::SelfPlayResult r = hl::soak::PlaySelf(s->state, years, kChoices[seed % 3], seed);
  if (r.ok()) return true;
  std::string all;
  for (const std::string& p : r.problems) all += "\n  " + p;
  return fail(r.failedYear, std::to_string(r.problems.size()) + " problem(s):" + all);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Args> args = parse(argc, argv);
  if (!args) {
    std::fprintf(stderr, "usage: %s [--seeds N | --seed S] [--years Y]\n", argv[0]);
    // Exit code 2 means a bad command line, 1 that at least one seed failed, and 0 that none did.
    return 2;
  }
  // Only the variable's presence counts, so even an empty value turns the echo on.
  eng::setLogEcho(std::getenv("HEARTHLINE_LOG") != nullptr);
  const auto start = std::chrono::steady_clock::now();
  int failed = 0;
  // A failed seed does not stop the run; the rest are still played and counted.
  for (int i = 0; i < args->seeds; ++i)
    if (!soakSeed(args->firstSeed + static_cast<uint64_t>(i), args->years, argv[0])) ++failed;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d seed(s) x %d years: %d failed, %.1f s\n", args->seeds, args->years, failed, seconds);
  return failed == 0 ? 0 : 1;
}
