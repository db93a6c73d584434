// A new game over a running one, on a game state of its own.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/rules/newgame/NewGame.h"
#include "tests/config/ConfigFixture.h"

namespace hl {
namespace {

TEST(NewGame, StartsFromTheTablesFirstDateAndMoneyWithAnEmptyQueue) {
  eng::setLogEcho(false);
  ConfigTables tables;
  test::LoadFixture(tables);
  StandaloneGameState g(tables);
  g.values.time = 20251230;
  g.values.gold = -5000;
  auto old = g.save;
  old->RunEventID = 10010;
  old->OldYearDead = 2;
  old->YearEventRole = {1, 2};
  old->triggerEventDatas.push_back(std::make_shared<TriggerEventData>());
  g.queue.triggerEventDatas.push_back(std::make_shared<TriggerEventData>());
  g.queue._GuDingEvent.push_back(std::make_shared<TriggerEventData>());
  g.queue.triggerEvent = std::make_shared<TriggerEventData>();

  int askedSex = -1;
  auto made = std::make_shared<PlayerSaveData>();
  auto save = newgame::Start(g.state, 1, [&](int sex) {
    askedSex = sex;
    // The new save is made on the first date, with the queue already empty.
    EXPECT_EQ(g.values.time, tables.GetFamilyRoleFirstTime());
    EXPECT_TRUE(g.queue.triggerEventDatas.empty());
    return made;
  });
  EXPECT_EQ(save, made);
  EXPECT_EQ(askedSex, 1);
  EXPECT_EQ(g.values.gold, tables.GetFamilyRoleFirstGold());
  EXPECT_TRUE(g.queue._GuDingEvent.empty());
  EXPECT_FALSE(g.queue.triggerEvent);
  EXPECT_EQ(old->RunEventID, 0);
  EXPECT_EQ(old->OldYearDead, 0);
  EXPECT_TRUE(old->YearEventRole.empty());
  EXPECT_TRUE(old->triggerEventDatas.empty());
}

}  // namespace
}  // namespace hl
