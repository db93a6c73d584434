/*
 * Shortens an amount to at most two decimals, cutting off the rest instead of rounding: 1999 gives
 * "1.99K". Negative amounts print in full.
 */
#include "game/model/MoneyText.h"

namespace hl {

std::string ShortMoneyText(long long count) {
  if (count < 1000) return std::to_string(count);
  long long whole = 0, base = 0;
  int unit = 1;
  if (count < 1000000LL) {
    whole = count / 1000;
    base = count;
    unit = 1;
  } else if (count < 1000000000LL) {
    whole = count / 1000000;
    base = count / 1000;
    unit = 2;
  } else {
    whole = count / 1000000000LL;
    base = count / 1000000;
    unit = 3;
  }
  // The two digits after the point: for 12050000, base is 12050 and 1205 - 1200 leaves 5, printed
  // as "12.05M".
  long long d = (base / 10) - (base / 1000) * 100;
  std::string u = kMoneyUnits[static_cast<size_t>(unit)];
  if (d == 0) return std::to_string(whole) + u;
  if (d < 10) return std::to_string(whole) + ".0" + std::to_string(d) + u;
  if (d % 10 == 0) d /= 10;
  return std::to_string(whole) + "." + std::to_string(d) + u;
}

}  // namespace hl
