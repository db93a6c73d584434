#pragma once
// What a family name may be: not empty (nor only spaces), and short enough for
// the main screen's name label.
#include <string_view>

namespace hl::family_rules {

inline constexpr int kFamilyNameMaxChars = 12;

enum class FamilyNameProblem { None, Empty, TooLong };

// Characters are counted as Unicode code points, so a Chinese name counts
// each character once.
FamilyNameProblem CheckFamilyName(std::string_view name);

}  // namespace hl::family_rules
