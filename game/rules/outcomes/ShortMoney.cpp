/*
 * Forwards to ShortMoneyText, giving outcome code one money format.
 */
#include "game/rules/outcomes/ShortMoney.h"

#include "game/model/MoneyText.h"

namespace hl {

std::string ShortMoney(long long amount) { return ShortMoneyText(amount); }

}  // namespace hl
