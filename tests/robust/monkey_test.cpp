// A monkey at the screen: seeded random taps (on buttons and anywhere), drags,
// wheel turns and typed text, Chinese and emoji included, over whatever screen
// is up. Nothing may crash or trip the sanitizers, and the family on disk must
// read and be whole afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

#include "app/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "game/ui/achievements/AchSystem.h"
#include "game/ui/buildings/HoseSystem.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/ui/guide/InputFamilyNameTipSystem.h"
#include "game/ui/guide/SettingSystem.h"
#include "game/ui/guide/StatisticsTipSystem.h"
#include "game/ui/guide/UpStatsToAdsTipSystem.h"
#include "game/ui/love/LoveSystem.h"
#include "game/ui/save/CreaterFamilySystem.h"
#include "game/ui/save/SaveSystem.h"
#include "tests/robust/DataFolderCheck.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  // Text that does not start with a number gives 0, not the fallback.
  return v && *v ? std::atoi(v) : fallback;
}

// "canvas/uiMain/btnStop" or "world/...": the path the script runner looks up.
std::string PathOf(const eng::Node* n) {
  // Climbs from the node to its topmost parent and puts each name in front: btnStop, then
  // uiMain/btnStop, then canvas/uiMain/btnStop. A null node gives an empty path.
  std::string path;
  for (; n; n = n->parent()) path = path.empty() ? n->name() : n->name() + "/" + path;
  return path;
}

// The screens a player opens from the main screen, each asked to show in turn
// so the monkey plays on every one of them.
void OpenScreen(int k) {
  // Wraps round, so the caller may pass a growing number: 8 lands in the default case and 9 starts
  // again at the first screen.
  switch (k % 9) {
    case 0:
      HoseSystem::Instance().Show();
      break;
    case 1:
      LoveSystem::Instance().Show();
      break;
    case 2:
      SettingSystem::Instance().Show();
      break;
    case 3:
      SaveSystem::Instance().Show();
      break;
    case 4:
      AchSystem::Instance().Show();
      break;
    case 5:
      StatisticsTipSystem::Instance().Show();
      break;
    case 6:
      InputFamilyNameTipSystem::Instance().Show();
      break;
    case 7:
      UpStatsToAdsTipSystem::Instance().Show();
      break;
    default:
      CreaterFamilySystem::Instance().Show();
      break;
  }
}

class Monkey : public GameFixture {
 protected:
  // Picks the kind of step by one roll from 0 to 99: below 30 a button, below 35 a family member,
  // below 60 a tap at a point, then drags, wheel turns, typing, Enter and Backspace. A roll that
  // finds no target falls through: with no button to press, a roll of 12 tries the members next
  // and ends as a tap at a point when there are none either.
  app::ScriptStep randomStep(std::mt19937& rng) {
    using K = app::ScriptStep::Kind;
    // Covers emoji joined from several code points, letters that take two bytes in UTF-8,
    // characters JSON must escape, a text of thirty characters, and whitespace alone.
    static const char* const kTexts[] = {"张伟",
                                         "王家",
                                         "😀👨‍👩‍👧",
                                         "家族🎉🎉",
                                         "abc",
                                         "Łódź",
                                         "\"\\{}[]",
                                         "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
                                         " ",
                                         "\t\n"};
    auto roll = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    app::ScriptStep s;
    int pick = roll(0, 99);
    if (pick < 30) {
      std::vector<eng::Button*> buttons;
      engine().canvas().getComponentsInChildren(buttons, false);
      std::erase_if(buttons,
                    [](eng::Button* b) { return !b->interactable || !b->node()->activeInHierarchy(); });
      // The range given to roll includes both ends and must not be empty, hence this test before
      // the size minus one is used.
      if (!buttons.empty()) {
        s.kind = K::Tap;
        s.text = PathOf(buttons[static_cast<size_t>(roll(0, static_cast<int>(buttons.size()) - 1))]->node());
        return s;
      }
    }
    if (pick < 35) {
      std::vector<eng::Node*> members;
      for (const auto& e : FamilyMgr::Instance()._DicFamily)
        if (e.node && e.node->activeInHierarchy()) members.push_back(e.node);
      if (!members.empty()) {
        s.kind = K::Tap;
        s.text = PathOf(members[static_cast<size_t>(roll(0, static_cast<int>(members.size()) - 1))]);
        return s;
      }
    }
    if (pick < 60) {
      s.kind = K::TapXY;
      s.point = {static_cast<float>(roll(0, 720)), static_cast<float>(roll(0, 1280))};
    } else if (pick < 70) {
      s.kind = K::Drag;
      s.point = {static_cast<float>(roll(-400, 400)), static_cast<float>(roll(-600, 600))};
      s.count = roll(2, 15);
    } else if (pick < 75) {
      s.kind = K::Wheel;
      s.amount = static_cast<float>(roll(-3, 3));
    } else if (pick < 90) {
      s.kind = K::Type;
      s.text = kTexts[roll(0, static_cast<int>(std::size(kTexts)) - 1)];
    } else if (pick < 95) {
      s.kind = K::Enter;
    } else {
      s.kind = K::Backspace;
      s.count = roll(1, 10);
    }
    return s;
  }

  // Plays one step and a few frames after it.
  void play(const app::ScriptStep& step, int waitFrames) {
    app::ScriptStep wait;
    wait.count = waitFrames;
    app::ScriptRunner runner(app::Script{"monkey", {step, wait}}, [](const std::string&) { return true; });
    int f = 0;
    // Runs frames until the script is done, but at most 600, which is 20 seconds of game time at
    // 30 frames a second, so a script that never finishes cannot keep the loop going.
    for (; f < 600 && runner.beforeFrame(engine()) == app::ScriptRunner::Result::Frame; ++f) {
      engine().step(1.0f / 30.0f);
      engine().render();
    }
  }

  // Feeds only the line printed at the end; the test does not require a screen to appear.
  void noteScreens(std::set<std::string>& seen) {
    for (const auto& child : engine().canvas().children())
      if (child->activeSelf()) seen.insert(child->name());
  }
};

TEST_F(Monkey, RandomInputOverEveryScreenNeverLosesTheFamily) {
  const int steps = EnvInt("HEARTHLINE_MONKEY_STEPS", 400);
  const int seeds = EnvInt("HEARTHLINE_MONKEY_SEEDS", 1);
  for (int seed = 1; seed <= seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Each seed begins with an empty data folder. The game is stopped before the folder is
    // removed, so that it is not running on files that vanish.
    shutdown();
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    startToMain();
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::set<std::string> screens;
    int restarts = 0;
    // With the default 400 steps a screen is opened every 20 steps, first at i = 19, which makes
    // 20 openings over nine screens. Short runs keep a gap of 10.
    const int perScreen = std::max(steps / 20, 10);
    for (int i = 0; i < steps; ++i) {
      if (i % perScreen == perScreen - 1) OpenScreen(i / perScreen);
      play(randomStep(rng), std::uniform_int_distribution<int>(1, 6)(rng));
      noteScreens(screens);
      if (engine().quitRequested()) {
        // A button that ends the game: the player starts it again on the same folder.
        ++restarts;
        startToMain();
      }
    }
    // Stops the game before the check, so that it does not change files while they are read.
    shutdown();
    FolderCheck check = CheckDataFolder(dataDir());
    for (const std::string& p : check.problems) ADD_FAILURE() << p;
    // A folder with no save at all counts as 0 members, so this catches a lost family even when no
    // file is reported as unreadable.
    EXPECT_GT(check.members, 0);
    std::string list;
    for (const auto& s : screens) list += " " + s;
    std::printf("seed %d: %d steps, %d restarts, screens seen:%s\n", seed, steps, restarts, list.c_str());
  }
}

}  // namespace
}  // namespace hl::test
