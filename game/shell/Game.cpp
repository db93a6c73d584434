#include "game/shell/Game.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/ZoomCamera.h"
#include "game/scene/services/AdsSDK.h"
#include "game/scene/services/AudioManager.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/shell/DialogTable.h"
#include "game/shell/GameTypes.h"
#include "game/shell/SessionRecorder.h"
#include "game/shell/WindowClockHost.h"
#include "game/ui/config/TableErrorPanel.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/main/ViewMain.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/services/LocalAdService.h"

namespace hl {

namespace {

// The language the run plays in, as --lang names it: a replay elsewhere draws the same names.
std::string RecordedLanguage(const GameOptions& o) {
  if (!o.lang.empty()) return o.lang;
  switch (GameMgr::LanguageFromLocale(o.systemLocale.empty() ? GameMgr::SystemLocale() : o.systemLocale)) {
    case LanguageType::FCN:
      return "fcn";
    case LanguageType::EN:
      return "en";
    default:
      return "cn";
  }
}

}  // namespace

Game::Game(eng::Engine& engine, GameOptions options) : GameContext(engine, std::move(options)) {
  eng::Engine& engine_ = this->engine();
  RegisterGameComponentTypes();
  LinkSceneToPanels();

  // The program has read the settings once already; a game started without it
  // (tests, tools) reads the shipped file.
  if (engine_.settings().empty()) {
    std::string error;
    auto settingsFile = engine_.resources().root() / "settings.json";
    if (!engine_.settings().loadFile(settingsFile, &error)) eng::logError(error);
  }

  // Created first, inactive, so the panels' labels find their services as they
  // are read; the services' creation steps run together, in this order, once
  // the panels are bound.
  services_ = engine_.world().createChild("GameRoot");
  services_->setActive(false);
  addService<GameMgr>(*services_);
  auto& prefs = addService<PlayerPrefsMgr>(*services_);
  auto& cfg = addService<LoadGameCfg>(*services_);
  provide<RecordTree>(addService<FamilyMgr>(*services_));
  addService<ZoomCamera>(*services_->createChild("Main Camera"));
  auto& events = addService<EventCenter>(*services_);
  auto& panels = addService<PanelManager>(*services_);
  addService<AudioManager>(*services_);
  eng::Node* ads = services_->createChild("objAds");
  addService<AdsSDK>(*ads).makeBackend = [] { return std::make_unique<LocalAdService>(); };
  GameMgr::Instance().objAds = ads;

  for (const DialogRow& row : DialogTable().rows)
    engine_.scenes().instantiate(std::string("panels/") + row.panel, &engine_.canvas());

  state_ = std::make_unique<GameState>(cfg, engine_.random(), prefs, prefs.roleSaveData, prefs.roleSaveAcheve,
                                       events.queue(), messageLog());
  panels.UseDialogs(DialogTable());
  provide<PanelClock>(MainSystem::Instance());
  StartClock();
  if (!this->options().recordFile.empty()) {
    ActionRecord start;
    start.seed = engine_.random().seed();
    start.lang = RecordedLanguage(this->options());
    // A replay starts from a new family; one over a loaded family says so.
    start.freshStart = !engine_.data().exists(prefs.SaveFileName());
    recorder_ = std::make_unique<SessionRecorder>(this->options().recordFile, std::move(start));
  }
  panels.BindPanelObjects(engine_.canvas());

  if (this->options().boot) boot();
}

Game::~Game() {
  recorder_.reset();
  clearSystems();
  clockHooks_.reset();
  clockHost_.reset();
  clock().dialogOpen = [] { return false; };
  clock().dateChanged = nullptr;
  state_.reset();
  if (services_) services_->destroyImmediate();
  services_ = nullptr;
  clearServices();
  SetLinks(nullptr);
}

void Game::LinkSceneToPanels() {
  SetLinks(&panelLinks_);
  // The rules' message log is shown by the main view.
  messageLog().listener = [](const std::string&) {
    if (ViewMain* v = MainSystem::Instance().view()) v->ReflushMoneyLog();
  };
}

void Game::StartClock() {
  clockHost_ = std::make_unique<WindowClockHost>(*this);
  clockHooks_ = std::make_unique<ClockHooks>(clock(), *state_, *clockHost_);
  clock().dialogOpen = [] { return PanelManager::Instance().ShowOtherUI(); };
  // Kept in memory every day; written to the store once a month, not per day.
  clock().dateChanged = [](const GameDate& d) {
    PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
    prefs.KeepRoleFamilyTime(d.Packed());
    if (d.day == 1) prefs.StoreRoleFamilyTime();
  };
}

void Game::boot() {
  // Loading would write the save at once: with nowhere sound to write it the
  // game stops before touching any file.
  if (std::string problem = services_->getComponent<PlayerPrefsMgr>()->StorageProblem(); !problem.empty()) {
    startupError_ = problem;
    eng::logError(problem);
    ShowTableErrorPanel(engine(), problem, "无法使用存档文件夹 / The data folder cannot be used");
    return;
  }
  services_->setActive(true);
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  if (cfg.loadError()) {
    startupError_ = cfg.loadError().message;
    ShowTableErrorPanel(engine(), startupError_);
  }
}

}  // namespace hl
