#include "game/rules/outcomes/ShortMoney.h"

#include "game/core/MainSystem.h"

namespace hl {

// One seam to the main system's formatter, so the rules do not reach for the
// screen's class wherever an amount is written.
std::string ShortMoney(long long amount) { return MainSystem::GetCurrentAllIncomeToString(amount); }

}  // namespace hl
