#pragma once
// A small hand-made map (two homes, two businesses, a business kind without
// rows) over the fixture tables, and a family built record by record in a
// standalone game state that records what the rules report.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/model/TreeLookups.h"
#include "game/rules/GameState.h"
#include "tests/rules/buildings/HoseRecord.h"
#include "tests/rules/support/RuleTables.h"

namespace hl::test {

using Ids = std::vector<int>;

// Slots of the map.
enum : int {
  kHomeA = 1,   // home, level 1: room for 2 (level 2: room for 3)
  kHomeB = 2,   // home
  kDining = 3,  // 3 posts: charm [50, 480], intelligence [50, 480], happiness [30, 200]
  kShop = 4,    // 2 posts: health [20, 90] (top below 100), no stat [40, 300]
  kCafe = 5,    // business without any row for its kind
  kMall = 6,    // 3 posts as the dining's, income 0 to 1000
};

inline const char* kHoseTable = R"({"datas": [
  {"ID": 1, "UnitID": 1, "UnitLv": 1, "UnitLock": 1}, {"ID": 2, "UnitID": 1, "UnitLv": 1, "UnitLock": 0},
  {"ID": 3, "UnitID": 2, "UnitLv": 1, "UnitLock": 0}, {"ID": 4, "UnitID": 3, "UnitLv": 1, "UnitLock": 0},
  {"ID": 5, "UnitID": 6, "UnitLv": 1, "UnitLock": 0}, {"ID": 6, "UnitID": 4, "UnitLv": 1, "UnitLock": 0}]})";

inline const char* kHoseConfigTable = R"({"datas": [
  {"ID": 1, "UtilID": 10, "UtilName": "a", "UtilOccp": 2, "UpGold": 0, "MinGold": 0, "MaxGold": 0, "OccpID": []},
  {"ID": 2, "UtilID": 11, "UtilName": "b", "UtilOccp": 3, "UpGold": 0, "MinGold": 0, "MaxGold": 0, "OccpID": []},
  {"ID": 3, "UtilID": 20, "UtilName": "c", "UtilOccp": 3, "UpGold": 0, "MinGold": 100, "MaxGold": 700,
   "OccpID": [201, 202, 203]},
  {"ID": 4, "UtilID": 30, "UtilName": "d", "UtilOccp": 2, "UpGold": 0, "MinGold": 50, "MaxGold": 250,
   "OccpID": [204, 205]},
  {"ID": 5, "UtilID": 40, "UtilName": "e", "UtilOccp": 3, "UpGold": 0, "MinGold": 0, "MaxGold": 1000,
   "OccpID": [201, 202, 203]}]})";

inline const char* kHoseGoldTable = R"({"datas": [
  {"ID": 201, "Occp": "a", "OccpStats": 2, "OccpGold": [50, 480]},
  {"ID": 202, "Occp": "b", "OccpStats": 1, "OccpGold": [50, 480]},
  {"ID": 203, "Occp": "c", "OccpStats": 4, "OccpGold": [30, 200]},
  {"ID": 204, "Occp": "d", "OccpStats": 3, "OccpGold": [20, 90]},
  {"ID": 205, "Occp": "e", "OccpStats": 9, "OccpGold": [40, 300]}]})";

struct ChangeRecorder : FamilyObserver {
  Ids changed;
  void PersonChanged(int id) override { changed.push_back(id); }
};

class BuildingsFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables = std::make_unique<ConfigTables>();
    LoadTables(
        *tables,
        {{"GameHose", kHoseTable}, {"GameHoseConfig", kHoseConfigTable}, {"GameHoseGold", kHoseGoldTable}});
  }
  static void TearDownTestSuite() { tables.reset(); }

  void SetUp() override { Reset(); }
  // A fresh game with no family and no buildings (the tables stay loaded).
  void Reset() {
    g = std::make_unique<StandaloneGameState>(*tables);
    g->state.SetObserver(&seen);
    seen = {};
  }

  GameState& s() { return g->state; }
  PlayerSaveData& save() { return *g->save; }
  void Own(std::initializer_list<std::shared_ptr<HoseData>> hoses) { save().hoseDatas = std::vector(hoses); }
  const Ids& Residents(size_t i) { return save().hoseDatas[i]->mRoleID; }

  // A family-line member under the root; the first one added becomes the root.
  FamilyData& Member(int id, int happy = 50) {
    auto n = std::make_shared<TreeNode>();
    n->familyData->RoleID = id;
    n->familyData->RoleHappy = happy;
    if (!save().roleTreeNode->familyData->RoleID)
      save().roleTreeNode = n;
    else
      save().roleTreeNode->Children.push_back(n);
    return *n->familyData;
  }
  MateData& Mate(int partner, int id, int happy = 50) {
    FamilyData& p = *tree::FindNode(partner, save().roleTreeNode)->familyData;
    p.RoleMate = 1;
    p.mateData->RoleID = id;
    p.mateData->RoleHappy = happy;
    return *p.mateData;
  }
  RoleBaseData& Person(int id) { return *tree::FindPerson(id, save().roleTreeNode); }

  bool Logged(const std::string& line) const {
    const auto& lines = g->log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  static inline std::unique_ptr<ConfigTables> tables;
  std::unique_ptr<StandaloneGameState> g;
  ChangeRecorder seen;
  eng::LogCapture log;
};

}  // namespace hl::test
