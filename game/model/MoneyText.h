#pragma once
// The short money format every amount shown to the player goes through
// ("999", "1.5K", "12.05M", "3B").
#include <array>
#include <string>

namespace hl {

inline constexpr std::array<const char*, 4> kMoneyUnits{"", "K", "M", "B"};

std::string ShortMoneyText(long long count);

}  // namespace hl
