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
    "cundangtitle",     // save: slot card title
    "xinyouxi",         // save: slot card of a slot without a family
    "cundangbuneng",    // save: slot card of a file that cannot be read
    "cundangbukeyong",  // save: slot panel, a tapped slot's file cannot be read
    "cundangqianbuzu",  // save: slot panel, the price cannot be paid
    "cundangweixieru",  // save: slot panel, the current family could not be written
    "jihui",          // ui: chance of an option
    "daikaun",        // ui: title of the loan-repaid result
    "daikuanjieqing", // ui: text of the loan-repaid result
    "zhishang",       // ui: stat name of a result row
    "meili",          // ui: stat name of a result row
    "jiankang",       // ui: stat name of a result row
    "kuaile",         // ui: stat name of a result row
    "shuliandu",      // ui: stat name of a result row
    "hangyezgz",      // ui: interview, profession line
    "zgzwork",        // ui: interview, post line
    "zgzgongzi",      // ui: interview, salary line
    "zgzyaoqiu",      // ui: interview, requirements heading
    "zgzshuliandured", // ui: interview, proficiency not met
    "zgzshuliandublue", // ui: interview, proficiency met
    "zgzdaxue",       // ui: interview, any college
    "zgzzhuanye",     // ui: interview, any major
    "zgzzhuanyeblue", // ui: interview, major met
    "zgzzhuanyered",  // ui: interview, major not met
    "zgzdaxueblue",   // ui: interview, college met
    "zgzdaxuered",    // ui: interview, college not met
    "loadadserror",   // services: toast of an advertisement that could not play
    "myhscy",         // services: toast of LogError(2)
    "Text_PlaytimeSwitch",   // services: playtime check 1001, on the loading screen
    "Text_PlaytimeNotNow",   // services: playtime check 1030
    "Text_PlaytimeLimited",  // services: playtime check 1050
    "Text_AdSeconds", // services: countdown of the advertisement overlay
};

}  // namespace hl
