/*
 * Checks which text language a locale name selects: zh_CN and zh_SG give CN, zh_TW, zh_HK and
 * zh-Hant give FCN, en names give EN, and other, empty or "C" locales fall back to CN.
 */
#include <gtest/gtest.h>

#include "game/scene/services/GameMgr.h"

namespace hl {
namespace {

TEST(SystemLanguage, LocaleMapsToLanguage) {
  struct Case {
    const char* locale;
    LanguageType expected;
  } cases[] = {
      {"zh_CN.UTF-8", LanguageType::CN}, {"zh_SG", LanguageType::CN},   {"zh_TW.UTF-8", LanguageType::FCN},
      {"zh_HK", LanguageType::FCN},      {"zh-Hant", LanguageType::FCN}, {"en_US.UTF-8", LanguageType::EN},
      {"en", LanguageType::EN},          {"fr_FR.UTF-8", LanguageType::CN}, {"", LanguageType::CN},
      {"C", LanguageType::CN},
  };
  for (const Case& c : cases) EXPECT_EQ(GameMgr::LanguageFromLocale(c.locale), c.expected) << c.locale;
}

}  // namespace
}  // namespace hl
