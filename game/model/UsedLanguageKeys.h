#pragma once
// Every language key the code looks up. The content check and the config tests
// prove each one has all three texts. Add a key here when your code starts
// using it (keep one line per key, with the place that uses it).
#include <string_view>

namespace hl {

inline constexpr std::string_view kUsedLanguageKeys[] = {
    "rizhizhuanye",     // config: prefix of the major in a college log entry
    "shiyongzhong",     // save: new-family panel, the chosen founder button
    "shiyong",          // save: new-family panel, the other founder button
    "cundangsunhuai",   // save: notice when the save file could not be read
    "chengjiusunhuai",  // save: notice when the achievements file could not be read
};

}  // namespace hl
