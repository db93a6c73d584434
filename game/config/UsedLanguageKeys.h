#pragma once
// Every language key the code looks up. The content check and the config tests
// prove each one has all three texts. Add a key here when your code starts
// using it (keep one line per key, with the place that uses it).
#include <string_view>

namespace hl {

inline constexpr std::string_view kUsedLanguageKeys[] = {
    "rizhizhuanye",  // config: prefix of the major in a college log entry
};

}  // namespace hl
