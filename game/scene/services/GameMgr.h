#pragma once
#include <string>

#include "engine/scene/Node.h"
#include "game/model/Enums.h"
#include "game/scene/GameContext.h"

namespace hl {

// Root service: the language, the switch for the advertising and login service
// and the flag that says the tables and the save are loaded.
class GameMgr : public Singleton<GameMgr> {
 public:
  const char* typeName() const override { return "GameMgr"; }

  bool OpenSDK = true;
  eng::Node* objAds = nullptr;
  bool isLoadOver = false;
  bool isTestEvent = false;
  LanguageType languageType = LanguageType::CN;

  void onCreate() override;
  void CheckSystemLanguage();
  void InitSDK();

  // Maps a locale name ("zh_CN.UTF-8", "zh_TW", "en_US", "zh-Hant") to a language.
  static LanguageType LanguageFromLocale(const std::string& locale);
  // The device's locale from the environment.
  static std::string SystemLocale();
};

}  // namespace hl
