/*
 * Sets up a game's panels and services on the engine, starts them, and takes them down again. The
 * constructor makes this game the current one, loads settings, creates the panels, adds the
 * services under an inactive node and then boots if asked. boot either activates that node or
 * stops with an error panel. Each game restores the one before it when destroyed, so nested games
 * must end in reverse order.
 */
#include "game/core/Game.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/config/LoadGameCfg.h"
#include "game/config/TableErrorPanel.h"
#include "game/core/AudioManager.h"
#include "game/core/BaseSystem.h"
#include "game/core/GameMgr.h"
#include "game/core/GameTypes.h"
#include "game/core/PanelManager.h"
#include "game/events/EventCenter.h"
#include "game/family/FamilyMgr.h"
#include "game/family/ZoomCamera.h"
#include "game/save/PlayerPrefsMgr.h"
#include "game/services/AdsSDK.h"

namespace hl {

namespace {
Game* g_current = nullptr;

// Panels in drawing order: the main screen at the back, the loading screen and
// the celebration picture in front.
const char* const kPanels[] = {
    "uiMain",          "uiHose",           "uiLove",          "uiCreaterFamily",   "uiFamilyInfoTip",
    "uiHoseFamilyTip", "uiFamilyAddChildTip", "uiLockUnitTip", "uiStatisticsTip", "uiSetting",
    "uiViewSave",      "uiViewAcheve",     "uiInputFamilyNameTip", "uiUpStatsToAdsTip", "uiWorkJiLieTip",
    "uiWorkInterViewTip", "uiWorkTuiXiuTip", "uiWorkResultTip", "uiViewGuide",     "uiLoading",
    "gifImage",
};
}  // namespace

Game::Game(eng::Engine& engine, GameOptions options) : engine_(engine), options_(std::move(options)) {
  previous_ = g_current;
  // Set before the services exist, because Singleton::Instance finds them through the current
  // game.
  g_current = this;
  RegisterGameComponentTypes();

  std::string error;
  auto settingsFile = engine_.resources().root() / "settings.json";
  // A failed load is logged and construction goes on.
  if (!engine_.settings().loadFile(settingsFile, &error)) eng::logError(error);

  for (const char* name : kPanels) engine_.scenes().instantiate(std::string("panels/") + name, &engine_.canvas());

  // Created inactive so the services' creation steps run together, in this order,
  // once the panels are bound.
  services_ = engine_.world().createChild("GameRoot");
  services_->setActive(false);
  services_->addComponent<GameMgr>();
  services_->addComponent<PlayerPrefsMgr>();
  services_->addComponent<LoadGameCfg>();
  services_->addComponent<FamilyMgr>();
  services_->createChild("Main Camera")->addComponent<ZoomCamera>();
  services_->addComponent<EventCenter>();
  services_->addComponent<PanelManager>();
  services_->addComponent<AudioManager>();
  eng::Node* ads = services_->createChild("objAds");
  ads->addComponent<AdsSDK>();
  // Handed over while the services are still inactive, so objAds is set before boot activates
  // GameMgr.
  services_->getComponent<GameMgr>()->objAds = ads;
  // Needs both the panels created by the loop above and the PanelManager just added.
  services_->getComponent<PanelManager>()->BindPanelObjects(engine_.canvas());

  if (options_.boot) boot();
}

Game::~Game() {
  // Systems go first, while the services and the current game can still be reached. g_current is
  // restored last because Singleton::onDestroy uses it to drop its cache entry.
  systems_.clear();
  if (services_) services_->destroyImmediate();
  services_ = nullptr;
  g_current = previous_;
}

// Needs a live game; callers that may run without one use currentOrNull and check for null.
Game& Game::current() {
  assert(g_current && "no game is running");
  return *g_current;
}

Game* Game::currentOrNull() { return g_current; }

void Game::boot() {
  // Loading would write the save at once: with nowhere sound to write it the
  // game stops before touching any file.
  if (std::string problem = services_->getComponent<PlayerPrefsMgr>()->StorageProblem(); !problem.empty()) {
    // On this path the services stay inactive, and startupError tells headless runs why.
    startupError_ = problem;
    eng::logError(problem);
    ShowTableErrorPanel(engine_, problem, "无法使用存档文件夹 / The data folder cannot be used");
    return;
  }
  // Activation runs the creation steps held back so far, so the table load error is read only
  // afterwards.
  services_->setActive(true);
  auto* cfg = LoadGameCfg::Instance();
  if (cfg && cfg->loadError()) {
    startupError_ = cfg->loadError().message;
    ShowTableErrorPanel(engine_, startupError_);
  }
}

}  // namespace hl
