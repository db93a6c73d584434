/*
 * Runs the save slot rules for unlocking by advertisement, buying, switching and the family card
 * against a store held in memory. The fixture loads a GameSave table of three rows and gives slots
 * 2 and 3 a lock count in the store. The slot tests call a rule with the game state and that
 * store, then compare the refusal it returns with what the store, the money and the event queue
 * hold afterwards. The card test needs no store and works on a family tree built by hand.
 */
#include "game/rules/saveslots/SaveSlots.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/rules/support/RuleTables.h"

namespace hl::test {
namespace {

using saveslots::SlotFile;
using saveslots::SlotRefusal;

// Slots in memory: what the rules asked it to do is what it holds.
struct MemoryStore : saveslots::SlotStore {
  int current = 1;
  std::map<int, int> locks;
  std::map<int, SlotFile> files;
  bool writable = true;
  int writes = 0;
  std::shared_ptr<PlayerSaveData> madeCurrent;
  int CurrentSlot() const override { return current; }
  // A slot without an entry reads as 0, which the rules take as unlocked; slot 1 relies on this.
  int LockState(int id) const override { return locks.count(id) ? locks.at(id) : 0; }
  void SetLockState(int id, int value) override { locks[id] = value; }
  SlotFile ReadSlot(int id) const override { return files.count(id) ? files.at(id) : SlotFile{}; }
  bool WriteCurrent() override {
    // Adds 1 for a write that succeeds and 0 for one that fails, so writes counts successful
    // writes only.
    writes += writable;
    return writable;
  }
  void MakeCurrent(int id, std::shared_ptr<PlayerSaveData> save) override {
    current = id;
    madeCurrent = std::move(save);
  }
};

class SaveSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadTables(cfg_, {{"GameSave", R"({"datas": [{"ID": 1, "UnLock": 0, "Money": 0},
      {"ID": 2, "UnLock": 1, "Money": 3}, {"ID": 3, "UnLock": 2, "Money": 6}]})"}});
    gs_ = std::make_unique<StandaloneGameState>(cfg_);
    // The counts equal the Money of their rows, 3 for slot 2 and 6 for slot 3.
    store_.locks = {{2, 3}, {3, 6}};
  }
  GameState& s() { return gs_->state; }
  ConfigTables cfg_;
  std::unique_ptr<StandaloneGameState> gs_;
  MemoryStore store_;
};

TEST_F(SaveSlotsTest, EachAdvertisementTakesOneOffTheLockDownToZero) {
  for (int left : {2, 1, 0}) {
    EXPECT_EQ(saveslots::AdWatched(s(), store_, 2), SlotRefusal::None);
    EXPECT_EQ(store_.locks[2], left);
  }
  EXPECT_EQ(saveslots::AdWatched(s(), store_, 2), SlotRefusal::NotLocked);
  EXPECT_EQ(store_.locks[2], 0);
  store_.locks[2] = 99;  // more than the row asks: the rest of the row's count, never below 0
  saveslots::AdWatched(s(), store_, 2);
  // The row asks for 3, so 99 is first cut to 3 and this one advertisement leaves 2.
  EXPECT_EQ(store_.locks[2], 2);
  EXPECT_EQ(saveslots::AdWatched(s(), store_, 3), SlotRefusal::WrongUnlock) << "a paid slot";
  EXPECT_EQ(store_.locks[3], 6);
}

TEST_F(SaveSlotsTest, APaidSlotIsBoughtWithTheFamilysMoneyAtItsPrice) {
  gs_->values.gold = 5;
  EXPECT_EQ(saveslots::Buy(s(), store_, 3), SlotRefusal::NotEnoughMoney);
  EXPECT_EQ(store_.locks[3], 6);
  EXPECT_EQ(gs_->values.gold, 5);
  // Exactly the price is enough and leaves 0; the 5 tried before was one short and cost nothing.
  gs_->values.gold = 6;
  EXPECT_EQ(saveslots::Buy(s(), store_, 3), SlotRefusal::None);
  EXPECT_EQ(store_.locks[3], 0);
  EXPECT_EQ(gs_->values.gold, 0);
  EXPECT_EQ(saveslots::Buy(s(), store_, 2), SlotRefusal::WrongUnlock);
}

TEST_F(SaveSlotsTest, ARefusedSwitchChangesNothing) {
  // Slot 2 is opened so that the later cases get past the lock and are refused for their own
  // reason.
  store_.locks[2] = 0;
  struct Case {
    const char* name;
    int id;
    std::function<void()> arrange;
    SlotRefusal why;
  };
  const Case cases[] = {
      {"unknown slot", 9, [] {}, SlotRefusal::UnknownSlot},
      {"the current slot", 1, [] {}, SlotRefusal::Current},
      {"a locked slot", 3, [] {}, SlotRefusal::Locked},
      {"an event in progress", 2, [&] { gs_->queue.triggerEvent = std::make_shared<TriggerEventData>(); },
       SlotRefusal::EventRunning},
      {"a file that cannot be read", 2, [&] { store_.files[2] = {SlotFile::Kind::Damaged, nullptr, "f", "bad"}; },
       SlotRefusal::Damaged},
      {"the current family not written", 2, [&] { store_.writable = false; }, SlotRefusal::NotWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so what the previous one arranged is undone first; an event
    // left running would still be there for the next case.
    gs_->queue.triggerEvent.reset();
    store_.files.clear();
    store_.writable = true;
    gs_->queue.triggerEventDatas = {std::make_shared<TriggerEventData>()};
    c.arrange();
    EXPECT_EQ(saveslots::SwitchTo(s(), store_, c.id), c.why);
    EXPECT_EQ(store_.current, 1);
    EXPECT_EQ(gs_->queue.triggerEventDatas.size(), 1u) << "the old family's queue stays";
  }
}

TEST_F(SaveSlotsTest, ASwitchWritesTheCurrentFamilyFirstAndTakesTheSlotsFamily) {
  store_.locks[2] = 0;
  auto family = std::make_shared<PlayerSaveData>();
  store_.files[2] = {SlotFile::Kind::Family, family, "roletreedata2.json", ""};
  gs_->queue.triggerEventDatas = {std::make_shared<TriggerEventData>()};
  EXPECT_EQ(saveslots::SwitchTo(s(), store_, 2), SlotRefusal::None);
  EXPECT_EQ(store_.writes, 1);
  EXPECT_EQ(store_.current, 2);
  EXPECT_EQ(store_.madeCurrent, family);
  EXPECT_TRUE(gs_->queue.triggerEventDatas.empty());
  // An empty slot becomes current without a family: a new one is asked for.
  store_.files.clear();
  // Slot 1 has no lock entry and no file now, so the store hands back a default SlotFile and the
  // switch still succeeds.
  EXPECT_EQ(saveslots::SwitchTo(s(), store_, 1), SlotRefusal::None);
  EXPECT_EQ(store_.madeCurrent, nullptr);
}

// founder (dead, spouse dead) -> child A (dead, spouse alive) -> grandchild (alive, single)
TEST_F(SaveSlotsTest, TheCardShowsTheFirstLivingPersonAndCountsLivingMembersWithTheirSpouses) {
  auto node = [](int dead, int mate, int mateDead) {
    auto n = std::make_shared<TreeNode>();
    n->familyData->RoleDead = dead;
    n->familyData->RoleMate = mate;
    n->familyData->mateData->RoleDead = mateDead;
    return n;
  };
  // Root and its spouse are dead, a is dead with a living spouse, and the grandchild lives alone.
  auto root = node(1, 1, 1), a = node(1, 1, 0), grandchild = node(0, 0, 0);
  root->Children = {a};
  a->Children = {grandchild};
  EXPECT_EQ(saveslots::FindTreeNodeData(root), a) << "a dead member's living spouse is shown";
  EXPECT_EQ(saveslots::GetAllRoleNumber(root), 1) << "but only a living member counts, with a living spouse";
  // The spouse record already has RoleDead 0, so setting RoleMate is enough to raise the count
  // from 1 to 2.
  grandchild->familyData->RoleMate = 1;
  EXPECT_EQ(saveslots::GetAllRoleNumber(root), 2);
  // With nobody alive in a's node, the search goes on down to the grandchild.
  a->familyData->mateData->RoleDead = 1;
  EXPECT_EQ(saveslots::FindTreeNodeData(root), grandchild);
}

}  // namespace
}  // namespace hl::test
