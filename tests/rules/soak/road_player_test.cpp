// Entries played without a screen end as the window's dialogs end them: the
// dog's farewell clears the pet, the game over keeps its entry under its dialog.
#include <gtest/gtest.h>

#include "game/rules/events/EventQueue.h"
#include "game/rules/soak/RoadPlayer.h"
#include "tests/rules/support/RuleTables.h"

namespace hl {
namespace {

constexpr int kOwner = 10000001, kPetDeath = 30246, kGameOver = 10132;

class RoadPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadTables(tables,
                     {{"GameEvent", test::EventTable({test::Ev(kPetDeath, 25), test::Ev(kGameOver, 20)})}});
    g = std::make_unique<StandaloneGameState>(tables, 3);
    g->save->roleTreeNode->BRoot = 1;
    FamilyData& f = *g->save->roleTreeNode->familyData;
    f.RoleID = kOwner;
    f.RoleYear = 40;
    f.RoleHealth = 50;
    f.RolePet = 1;
    f.RolePetDead = 1;
  }
  // The entry made current, as the daily check hands it over.
  rules::Dispatch due(rules::Dispatch::Kind kind, int eventId) {
    auto e = std::make_shared<TriggerEventData>();
    e->EventID = eventId;
    e->RoleID = kOwner;
    e->EventYMD = g->values.time;
    e->BGUDing = true;
    rules::AddEventTrigger(g->queue, g->save.get(), &tables, e);
    g->queue.triggerEvent = e;
    return {kind, e, kOwner, tables._allEventDics.at(eventId)};
  }
  ConfigTables tables;
  std::unique_ptr<StandaloneGameState> g;
};

TEST_F(RoadPlayerTest, TheDogsFarewellLeavesTheOwnerWithoutAPet) {
  soak::RoadPlayer player(g->state, rules::AutoChoice::First, 1);
  EXPECT_EQ(player.Play(due(rules::Dispatch::Kind::StartFixed, kPetDeath)), kPetDeath);
  const FamilyData& f = *g->save->roleTreeNode->familyData;
  EXPECT_EQ(f.RolePet, 0) << "a pet left behind dies again next year";
  EXPECT_EQ(f.RolePetDead, 0);
  EXPECT_FALSE(g->queue.triggerEvent) << "the entry is finished";
  EXPECT_FALSE(player.gameOver());
}

TEST_F(RoadPlayerTest, TheGameOverKeepsItsEntryCurrentAndEndsThePlay) {
  soak::RoadPlayer player(g->state, rules::AutoChoice::Greedy, 1);
  player.Play(due(rules::Dispatch::Kind::ShowGameOver, kGameOver));
  EXPECT_TRUE(player.gameOver());
  ASSERT_TRUE(g->queue.triggerEvent) << "its dialog stays until a new family is made";
  EXPECT_EQ(g->queue.triggerEvent->EventID, kGameOver);
}

}  // namespace
}  // namespace hl
