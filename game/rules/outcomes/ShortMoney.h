#pragma once
// The short money format of every amount shown to the player ("1.5K").
#include <string>

namespace hl {

std::string ShortMoney(long long amount);

}  // namespace hl
