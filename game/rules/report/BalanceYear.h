#pragma once
// One game year of a run, as the balance report writes it.
#include <map>
#include <string>

namespace hl::report {

// Why someone died: the kind of event they died in.
enum class DeathCause { OldAge, Accident, Illness, Unhappiness, Other };
inline constexpr DeathCause kDeathCauses[] = {DeathCause::OldAge, DeathCause::Accident, DeathCause::Illness,
                                              DeathCause::Unhappiness, DeathCause::Other};
const char* CauseName(DeathCause c);  // "old_age", ...

// An event that comes back to the same person within this many game years
// counts as a repeat: what players notice as "this again".
inline constexpr int kRepeatYears = 3;

struct BalanceYear {
  int year = 0;         // the game year that ended
  int living = 0;       // members and spouses alive at its end
  int generations = 0;  // levels of the tree with someone alive
  int births = 0;
  std::map<DeathCause, int> deaths;
  int money = 0;   // the family's balance at the year's end
  int income = 0;  // the monthly income then
  int hearts = 0;
  int loan = 0;               // still owed
  int loansTaken = 0;         // loans that started this year
  int bankruptcies = 0;       // bankruptcy events played
  int repeats = 0;            // events played again on a member who had them within kRepeatYears
  std::map<int, int> jobs;    // occupation id -> living people working in it
  std::map<int, int> events;  // event id -> times played this year

  int deathsTotal() const;
};

}  // namespace hl::report
