/*
 * Chooses the game's language at creation and starts the advertising service on request. A
 * language option wins over a locale option, which wins over the environment, and the font face
 * follows the result.
 */
#include "game/scene/services/GameMgr.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/Engine.h"
#include "game/scene/services/AdsSDK.h"

namespace hl {

void GameMgr::onCreate() {
  if (objAds) objAds->setActive(false);
  CheckSystemLanguage();
}

// "zh_TW.UTF-8" becomes "zh_tw.utf-8", starts with "zh" and contains "tw", so it gives FCN;
// "zh_CN.UTF-8" gives CN. An empty or unlisted locale such as "fr_FR" also ends as CN.
LanguageType GameMgr::LanguageFromLocale(const std::string& locale) {
  std::string l = locale;
  std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
  if (l.rfind("zh", 0) == 0) {
    bool traditional = l.find("tw") != std::string::npos || l.find("hk") != std::string::npos ||
                       l.find("mo") != std::string::npos || l.find("hant") != std::string::npos;
    return traditional ? LanguageType::FCN : LanguageType::CN;
  }
  if (l.rfind("en", 0) == 0) return LanguageType::EN;
  return LanguageType::CN;
}

std::string GameMgr::SystemLocale() {
  // The first variable that is set and not empty wins, in the usual POSIX order of precedence.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return "";
}

void GameMgr::CheckSystemLanguage() {
  const GameOptions& o = GameContext::current().options();
  if (o.lang == "cn") languageType = LanguageType::CN;
  else if (o.lang == "fcn") languageType = LanguageType::FCN;
  else if (o.lang == "en") languageType = LanguageType::EN;
  else languageType = LanguageFromLocale(o.systemLocale.empty() ? SystemLocale() : o.systemLocale);
  // Traditional texts use the Traditional face of the font collection.
  if (auto* e = engine()) e->setFontFace(languageType == LanguageType::FCN ? 3 : 2);
}

void GameMgr::InitSDK() {
  if (!OpenSDK) {
    if (objAds) objAds->setActive(false);
    return;
  }
  if (objAds) objAds->setActive(true);
  AdsSDK::Instance().InitSDK();
}

}  // namespace hl
