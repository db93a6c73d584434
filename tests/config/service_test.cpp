// The table service inside a game: start-up loading and the hand-over to the save,
// the slot locks, a damaged table, pictures, the TextLanguage component, the
// services of nested games and the error panel.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/scene/services/TextLanguage.h"
#include "game/shell/Game.h"
#include "game/ui/config/TableErrorPanel.h"
#include "tests/config/ConfigFixture.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;

// The process id plus a counter keeps folders apart, both between test runs side by side and
// between calls in one run. The counter is shared by every tag, so "data" and then "inner" end in
// data0 and inner1. Whatever an earlier process with the same id left behind is removed first.
fs::path TempDir(const std::string& tag) {
  static int n = 0;
  fs::path p = fs::temp_directory_path() / ("hl-config-" + std::to_string(::getpid()) + "-" + tag + std::to_string(n++));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Gives each test an engine with its own data folder and a game that has not loaded its tables. A
// test calls serve() first and InitLoadGameConfig() after it, so the load reads the test's tables.
class Service : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(false);
    data = TempDir("data");
    eng::EngineConfig cfg;
    cfg.assetsRoot = HEARTHLINE_ASSETS_DIR;
    cfg.dataRoot = data;
    cfg.seed = 99;
    cfg.prefsBusyMs = 50;  // a store locked on purpose fails soon
    engine = std::make_unique<eng::Engine>(std::move(cfg));
    GameOptions o;
    o.lang = "cn";
    // Without the boot no table is read during SetUp(), and a test can still swap tables, settings
    // or stored values. The test that needs a booted game calls boot() itself.
    o.boot = false;
    game = std::make_unique<Game>(*engine, o);
    // Instance() answers for the running game, so it is asked once the game exists. The pointer
    // must not be used after game.reset().
    cfgSvc = &LoadGameCfg::Instance();
  }
  void TearDown() override {
    // The game was built on a reference to the engine and has to go first. The data folder is
    // removed last, when the engine no longer works in it.
    game.reset();
    engine.reset();
    fs::remove_all(data);
  }
  // Serves the fixture (or `texts`) enciphered in place of the shipped tables.
  void serve(const std::map<std::string, std::string>& texts) {
    // One key serves for all the texts, so they pass through the same deciphering as shipped
    // tables. A later overrideText() for the same name replaces the entry, which is how a test
    // damages a single table.
    AesKey key = ShippedKey();
    for (const auto& [name, text] : texts)
      engine->resources().overrideText("Json/" + name, JsonAes::EncryptStringToAes(text, key));
  }

  fs::path data;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<Game> game;
  LoadGameCfg* cfgSvc = nullptr;
};

TEST_F(Service, LoadHandsOverToTheSaveAndRecordsSlotLocksOnTheFirstGame) {
  serve(FixtureTexts());
  ASSERT_TRUE(cfgSvc->InitLoadGameConfig()) << cfgSvc->loadError().message;
  EXPECT_FALSE(cfgSvc->loadError());
  EXPECT_TRUE(GameMgr::Instance().isLoadOver);
  PlayerPrefsMgr& prefsMgr = PlayerPrefsMgr::Instance();
  EXPECT_EQ(prefsMgr.ReadSaveID, 1);
  EXPECT_NE(prefsMgr.roleSaveData, nullptr);
  eng::Prefs& prefs = engine->prefs();
  // The default of -1 tells a missing key from the 0 stored for slot 1. The expected locks rise by
  // three: 0, 3, 6.
  EXPECT_EQ(prefs.getInt("roleLockSaveID_1", -1), 0);
  EXPECT_EQ(prefs.getInt("roleLockSaveID_2", -1), 3);
  EXPECT_EQ(prefs.getInt("roleLockSaveID_3", -1), 6);
}

TEST_F(Service, SlotLocksAreLeftAloneAfterTheFirstGame) {
  serve(FixtureTexts());
  // A stored RoleFirstGame of 1 means that the first game is over. Slot 2 then gets 1, which
  // differs from the 3 a first load writes, so an overwrite would show. Slot 3 has no value and
  // must not gain one.
  engine->prefs().setInt("RoleFirstGame", 1);
  engine->prefs().setInt("roleLockSaveID_2", 1);
  ASSERT_TRUE(cfgSvc->InitLoadGameConfig());
  EXPECT_EQ(engine->prefs().getInt("roleLockSaveID_2", -1), 1);
  EXPECT_FALSE(engine->prefs().hasKey("roleLockSaveID_3"));
}

TEST_F(Service, DamagedTableWritesNothingAndKeepsTheGameAtItsStart) {
  auto texts = FixtureTexts();
  serve(texts);
  // The asterisk is outside the Base64 alphabet, so this table fails before any deciphering. It is
  // set after serve() so that the other tables stay good and the error can name GameEvent alone.
  engine->resources().overrideText("Json/GameEvent", "not*base64");
  eng::LogCapture log;
  EXPECT_FALSE(cfgSvc->InitLoadGameConfig());
  EXPECT_EQ(cfgSvc->loadError().table, "GameEvent");
  EXPECT_EQ(cfgSvc->loadError().message, "GameEvent: not Base64 text");
  EXPECT_TRUE(log.contains(eng::LogLevel::Error, "GameEvent: not Base64 text"));
  EXPECT_FALSE(GameMgr::Instance().isLoadOver);
  EXPECT_EQ(PlayerPrefsMgr::Instance().roleSaveData, nullptr);
  EXPECT_FALSE(engine->prefs().hasKey("roleLockSaveID_2"));
  // Other files may lie in the data folder; what counts is that no save was written. The two
  // checks below ask the same of the engine's own data store.
  EXPECT_TRUE(fs::is_empty(data) || !fs::exists(data / "roletreedata1.json"));
  EXPECT_FALSE(engine->data().exists("roletreedata1.json"));
  EXPECT_FALSE(engine->data().exists("roleacheve.json"));
}

TEST_F(Service, MalformedKeySettingIsTheReasonAndIsNotShown) {
  serve(FixtureTexts());
  // Sixteen hex digits make 8 bytes, a quarter of the length asked for. Comparing the whole
  // message also proves that the rejected value is not repeated in it, and the table name is
  // "settings" because no table is at fault.
  engine->settings().set("JsonAes.Key", "0123456789abcdef");
  EXPECT_FALSE(cfgSvc->InitLoadGameConfig());
  EXPECT_EQ(cfgSvc->loadError().message,
            "tables cannot be read: setting JsonAes.Key must be 64 hex digits (a 32-byte key)");
  EXPECT_EQ(cfgSvc->loadError().table, "settings");
}

TEST_F(Service, LookUpsUseTheGameLanguageAndFamilyTime) {
  serve(FixtureTexts());
  ASSERT_TRUE(cfgSvc->InitLoadGameConfig());
  GameMgr::Instance().languageType = LanguageType::FCN;
  EXPECT_EQ(cfgSvc->GetLanguageStr("xinyouxi"), "新遊戲");
  // The date is packed as year * 10000 + month * 100 + day, so 20070315 splits into 2007, 3 and
  // 15. The suffix _1 is the save slot, which is 1 after loading.
  engine->prefs().setInt("RoleFamilyTime_1", 20070315);
  EXPECT_EQ(cfgSvc->GetGameTime(DayType::Year), 2007);
  EXPECT_EQ(cfgSvc->GetGameTime(DayType::Month), 3);
  EXPECT_EQ(cfgSvc->GetGameTime(DayType::Day), 15);
  // Planning the next draw fixes which name comes out, so the check does not hang on the seed.
  engine->random().planInt(2);
  EXPECT_EQ(cfgSvc->GetRandomFamilyName(), "张");
}

TEST_F(Service, TextLanguageFillsItsTextAndKeepsTheDesignersWhenThereIsNone) {
  serve(FixtureTexts());
  ASSERT_TRUE(cfgSvc->InitLoadGameConfig());
  struct Case {
    const char* key;
    const char* shown;
  } cases[] = {{"xinyouxi", "新游戏"}, {"nosuchkey", "designer"}, {"", "designer"}};
  for (const Case& c : cases) {
    eng::Node* n = engine->canvas().createChild("label");
    // The node is off while it is put together, so NameStr is already set when the component is
    // first shown. On an active node the component would start with an empty key.
    n->setActive(false);
    n->addComponent<eng::Text>()->text = "designer";
    n->addComponent<TextLanguage>()->NameStr = c.key;
    n->setActive(true);  // first shown
    EXPECT_EQ(n->getComponent<eng::Text>()->text, c.shown) << c.key;
    n->destroyImmediate();
  }
  eng::Node* n = engine->canvas().createChild("label");
  n->addComponent<eng::Text>()->text = "designer";
  auto* tl = n->addComponent<TextLanguage>();
  // This label was active before it had a key, so showing it filled in nothing. RestartText()
  // looks the key up again, here and after the language change below.
  tl->NameStr = "xinyouxi";
  tl->RestartText();
  EXPECT_EQ(n->getComponent<eng::Text>()->text, "新游戏");
  GameMgr::Instance().languageType = LanguageType::EN;
  tl->RestartText();
  EXPECT_EQ(n->getComponent<eng::Text>()->text, "New Game");
}

TEST_F(Service, LabelsShownBeforeTheTablesGetTheirTextsOnceLoaded) {
  eng::Node* shown = engine->canvas().createChild("shown");
  shown->addComponent<eng::Text>()->text = "designer";
  // This label is live while no table is loaded, so it has to keep the designer's text for now.
  // The load itself must fill it later, as the test never calls RestartText().
  shown->addComponent<TextLanguage>()->NameStr = "xinyouxi";
  eng::Node* hidden = engine->canvas().createChild("hidden");
  hidden->addComponent<eng::Text>()->text = "designer";
  hidden->addComponent<TextLanguage>()->NameStr = "Btn_Close";
  // Its text is read after it is shown again, so the test leaves open whether the load or the
  // activation fills it.
  hidden->setActive(false);
  EXPECT_EQ(shown->getComponent<eng::Text>()->text, "designer");
  serve(FixtureTexts());
  ASSERT_TRUE(cfgSvc->InitLoadGameConfig());
  EXPECT_EQ(shown->getComponent<eng::Text>()->text, "新游戏");
  hidden->setActive(true);
  EXPECT_EQ(hidden->getComponent<eng::Text>()->text, "关闭");
}

// A game started while another runs (a tool inside a test) has services of its
// own, and the outer game gets its own back when the inner one ends.
TEST_F(Service, EachGameReachesItsOwnServices) {
  // The inner game gets a folder of its own, so the two games do not share a store.
  fs::path innerData = TempDir("inner");
  {
    eng::EngineConfig cfg;
    cfg.assetsRoot = HEARTHLINE_ASSETS_DIR;
    cfg.dataRoot = innerData;
    eng::Engine innerEngine(std::move(cfg));
    GameOptions o;
    o.boot = false;
    // Locals are destroyed in reverse order: the inner game ends before the inner engine, and both
    // are gone when the outer services are checked below.
    Game inner(innerEngine, o);
    EXPECT_NE(&LoadGameCfg::Instance(), cfgSvc);
    EXPECT_EQ(PlayerPrefsMgr::Instance().engine(), &innerEngine);
  }
  EXPECT_EQ(&LoadGameCfg::Instance(), cfgSvc);
  EXPECT_EQ(PlayerPrefsMgr::Instance().engine(), engine.get());
  fs::remove_all(innerData);
}

// The store outlives the game: a write that fails once the game has ended is
// logged, with no game left to tell.
TEST_F(Service, AWriteFailingAfterTheGameEndedIsOnlyLogged) {
  game->boot();
  game.reset();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(engine->prefs().file().c_str(), &other), SQLITE_OK);
  // A second connection holds the database, so the write below waits out the 50 ms set in SetUp()
  // and then fails.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  eng::LogCapture log;
  engine->prefs().setInt("RoleFamilyGold_1", 5);
  // The lock is released before TearDown(), so nothing the engine does on closing runs into it.
  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
}

TEST_F(Service, PanelFilesCarryTextLanguage) {
  // The parser finds component types by name, so TextLanguage must be registered before the JSON
  // is read.
  TextLanguage::Register();
  std::vector<std::string> errors;
  auto root = engine->scenes().parse(
      R"({"name": "p", "components": [{"type": "TextLanguage", "NameStr": "xinyouxi"}]})", "test.json", &errors);
  ASSERT_NE(root, nullptr);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  auto* tl = root->getComponent<TextLanguage>();
  ASSERT_NE(tl, nullptr);
  EXPECT_EQ(tl->NameStr, "xinyouxi");
}

TEST_F(Service, ErrorPanelShowsTheReasonAndQuitsWithOne) {
  eng::Node* panel = ShowTableErrorPanel(*engine, "GameSave: not JSON (byte 11)");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->find("message")->getComponent<eng::Text>()->text, "GameSave: not JSON (byte 11)");
  EXPECT_FALSE(engine->quitRequested());
  // The click is invoked on the button directly, without pointer input. Quitting is a request kept
  // by the engine together with the exit code, so the test can go on and read both.
  panel->find("btnClose")->getComponent<eng::Button>()->invokeClick();
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_EQ(engine->exitCode(), 1);
}

TEST(ServicePictures, MissingBuildingPicturesAreSkippedQuietly) {
  fs::path assets = TempDir("assets");
  fs::path data = TempDir("data");
  fs::create_directories(assets / "changjing");
  fs::path shipped = fs::path(HEARTHLINE_ASSETS_DIR) / "changjing";
  // Type 5 gets one picture and type 3 two, while the other types up to 9 get none. The picture
  // for 10 is there on purpose: the map must leave that type out even when its file exists.
  for (const char* f : {"jianzhu_5_1.svg", "jianzhu_3_1.svg", "jianzhu_3_2.svg", "jianzhu_10_1.svg"})
    fs::copy_file(shipped / f, assets / "changjing" / f);
  {
    eng::EngineConfig cfg;
    cfg.assetsRoot = assets;
    cfg.dataRoot = data;
    eng::Engine engine(std::move(cfg));
    eng::Node* n = engine.world().createChild("services");
    // The component sits on an inactive node and LoadAllUnitSprite() is called by hand, so the
    // picture loading is tested on its own.
    n->setActive(false);
    auto* cfgSvc = n->addComponent<LoadGameCfg>();
    eng::LogCapture log;
    cfgSvc->LoadAllUnitSprite();
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
    ASSERT_EQ(cfgSvc->_DicUnitSprite.size(), 9u);  // types 1..9, Cinema never
    EXPECT_EQ(cfgSvc->_DicUnitSprite.at(HoseUnitType::Shop).size(), 2u);
    ASSERT_EQ(cfgSvc->_DicUnitSprite.at(HoseUnitType::Internet).size(), 1u);
    EXPECT_EQ(cfgSvc->_DicUnitSprite.at(HoseUnitType::Internet)[0]->path, "changjing/jianzhu_5_1");
    // A type without pictures still has an entry, with an empty list. If the entry were missing,
    // at() would throw.
    EXPECT_TRUE(cfgSvc->_DicUnitSprite.at(HoseUnitType::Hose).empty());
    EXPECT_FALSE(cfgSvc->_DicUnitSprite.count(HoseUnitType::Cinema));
  }
  fs::remove_all(assets);
  fs::remove_all(data);
}

}  // namespace
}  // namespace hl::test
