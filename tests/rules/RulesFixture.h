/*
 * Gives each rules test loaded tables, a fresh save and an OutcomeState put together from the
 * fixture's members. SetUp loads the tables first, taking a text from Tables() before the file of
 * the same name, and then builds the family. RecordingWorld stands on the receiving side as both
 * observer and services, and only keeps lists and counts for the test to read.
 */
#pragma once
// A small family (a couple with one child) over the fixture tables, with a
// suite's own table texts in place of some, and a world that records what the
// rules told it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/outcomes/OutcomeState.h"
#include "game/rules/People.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl::test {

struct RecordingWorld : FamilyObserver, OutcomeServices {
  std::vector<std::pair<int, int>> childrenAdded;  // parent, child
  std::vector<int> died, changed;
  MessageLog log;
  std::vector<TriggerEventData> queued;
  int saves = 0, acheveSaves = 0;

  void ChildAdded(int parent, int child) override { childrenAdded.push_back({parent, child}); }
  void PersonChanged(int id) override { changed.push_back(id); }
  void MemberDied(int id) override { died.push_back(id); }
  void WriteSave() override { ++saves; }
  void WriteAcheve() override { ++acheveSaves; }
  void QueueEvent(const TriggerEventData& e) override { queued.push_back(e); }
  // Nothing here takes an event out of queued, so an event counts as pending from the time it is
  // queued until BuildFamily replaces the world.
  bool HasPendingEvent(int id) const override {
    for (const auto& e : queued)
      if (e.EventID == id) return true;
    return false;
  }
  int queuedCount(int id) const {
    int n = 0;
    for (const auto& e : queued) n += e.EventID == id;
    return n;
  }
};

class RulesFixture : public ::testing::Test {
 protected:
  static constexpr int kFather = 10000001, kMother = 10000002, kChild = 10000003;

  // Table name ("GameEvent") -> JSON text used instead of the fixture file.
  virtual std::map<std::string, std::string> Tables() const { return {}; }

  void SetUp() override {
    auto own = Tables();
    TableLoadError err = cfg.LoadPlainTables([&](const std::string& path) -> std::optional<std::string> {
      // Keeps what follows the first slash. Without a slash find gives npos, and npos + 1 wraps to
      // 0, so the whole path is the name.
      std::string name = path.substr(path.find('/') + 1);
      if (auto it = own.find(name); it != own.end()) return it->second;
      std::ifstream in(std::string(HEARTHLINE_SOURCE_DIR) + "/tests/fixtures/content-min/" + name + ".json");
      if (!in) return std::nullopt;
      std::stringstream ss;
      ss << in.rdbuf();
      return ss.str();
    });
    // A fatal failure here also keeps the test body from running, so no test works on tables that
    // did not load.
    ASSERT_FALSE(err) << err.message;
    BuildFamily();
  }

  // A fresh save with the couple and the child (the tables stay loaded).
  void BuildFamily() {
    // Assigns over the existing objects, so references to them stay valid. The rng, values and
    // workplaces are not reset.
    save = PlayerSaveData{};
    acheve = PlayerAcheve{};
    world = RecordingWorld{};
    auto root = save.roleTreeNode;
    root->BRoot = 1;
    FamilyData& f = *root->familyData;
    Person(f, kFather, 40, 0);
    f.RoleMate = 1;
    f.mateData = std::make_shared<MateData>();
    Person(*f.mateData, kMother, 38, 1);
    auto child = std::make_shared<TreeNode>();
    Person(*child->familyData, kChild, 10, 1);
    root->Children = {child};
  }

  static void Person(RoleBaseData& p, int id, int age, int sex) {
    p.RoleID = id;
    p.Name = "P";
    p.Name += std::to_string(id % 100);
    p.RoleYear = age;
    p.RoleSex = sex;
    p.RoleCreater = 1;
    p.RoleOccupation = 1;
    p.RoleWork = age >= 18 ? 1 : 0;
    p.RoleIntelligence = 100;
    p.RoleCharm = 195;
    p.RoleHealth = 4;
    p.RoleHappy = 43;
    p.RoleProficiency = 50;
    p.RoleEconomy = 120;
    p.RoleSchoolID = {0, 0, 0, 0};
  }

  // Throws for an unknown id, so a wrong id ends the test instead of being followed as a null
  // pointer. The reference points into the current tree and must not be kept across BuildFamily.
  RoleBaseData& P(int id) {
    RoleBaseData* r = FindPersonRef(id, save.roleTreeNode).record;
    if (!r) throw std::runtime_error("no person " + std::to_string(id));
    return *r;
  }

  // The state is built from the members above it, and members are initialised in the order
  // declared, so it has to stay last.
  ConfigTables cfg;
  eng::Random rng{7};
  InMemoryFamilyValues values{1000, 5};
  Workplaces workplaces;
  RecordingWorld world;
  PlayerSaveData save;
  PlayerAcheve acheve;
  OutcomeState state{save,  acheve,    cfg,      rng,              values, world, workplaces,
                     world, world.log, 20260101, LanguageType::CN, {},     {}};
};

}  // namespace hl::test
