/*
 * Feeds hand-made entries to EventCenter and checks where they land, in what order and how often.
 * The fixed flag picks the list: flagged entries go to _GuDingEvent, the others to
 * triggerEventDatas, and the save keeps its own list beside these two. Each test starts from the
 * booted main screen with the event data cleared, because the sizes it asserts are exact.
 */
#include <gtest/gtest.h>

#include "game/model/EventIds.h"
#include "game/model/SaveRecords.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

class QueueTest : public GameFixture {
 protected:
  void SetUp() override {
    startToMain();
    ec().ClearAllEventData();
  }
  EventCenter& ec() { return EventCenter::Instance(); }
  PlayerSaveData& save() { return *PlayerPrefsMgr::Instance().roleSaveData; }
  static std::shared_ptr<TriggerEventData> entry(int role, int event, int ymd, bool fixed = false) {
    auto e = std::make_shared<TriggerEventData>();
    e->RoleID = role;
    e->EventID = event;
    // The date is one number, year then month then day, so comparing integers compares dates:
    // 19900301 comes before 19900801.
    e->EventYMD = ymd;
    e->BGUDing = fixed;
    return e;
  }
};

TEST_F(QueueTest, FixedAndDatedEntriesGoToTheirListsSortedByDate) {
  // In both lists the later date is added first, so the earlier one reaches index 0 only if adding
  // sorts.
  ec().AddEventTrigger(entry(1, event_id::CrowdedHome, 19900501, true));
  ec().AddEventTrigger(entry(1, event_id::CrowdedHome, 19900101, true));
  ec().AddEventTrigger(entry(1, 0, 19900801));
  ec().AddEventTrigger(entry(1, 0, 19900301));
  ASSERT_EQ(ec()._GuDingEvent.size(), 2u);
  EXPECT_EQ(ec()._GuDingEvent[0]->EventYMD, 19900101);
  ASSERT_EQ(ec().triggerEventDatas.size(), 2u);
  EXPECT_EQ(ec().triggerEventDatas[0]->EventYMD, 19900301);
  EXPECT_TRUE(ec().WhethertoIncludeEventID(event_id::CrowdedHome));
  EXPECT_FALSE(ec().WhethertoIncludeEventID(event_id::Bankruptcy));
}

TEST_F(QueueTest, EqualEntriesAreQueuedOnce) {
  // Every call to entry makes a new object, so the second can be recognised as a duplicate only by
  // its values, not by its pointer.
  ec().AddEventTrigger(entry(7, 0, 19900301));
  ec().AddEventTrigger(entry(7, 0, 19900301));
  ec().AddEventTrigger(entry(7, event_id::CrowdedHome, 19900101, true));
  ec().AddEventTrigger(entry(7, event_id::CrowdedHome, 19900101, true));
  EXPECT_EQ(ec().triggerEventDatas.size(), 1u);
  EXPECT_EQ(ec()._GuDingEvent.size(), 1u);
}

TEST_F(QueueTest, EntriesAreMirroredIntoTheSaveOnce) {
  auto fixed = entry(7, event_id::CrowdedHome, 19900101, true);
  ec().AddEventTrigger(fixed);
  ec().AddEventTrigger(fixed);  // the random list is empty: the save is not searched by value
  int copies = 0;
  // Comparing the shared pointers counts this very object, not entries that merely have the same
  // values; each match adds 1.
  for (const auto& e : save().triggerEventDatas) copies += e == fixed;
  EXPECT_EQ(copies, 1);
}

TEST_F(QueueTest, ClearingEmptiesTheQueueAndTheSavedList) {
  ec().AddEventTrigger(entry(7, 0, 19900301));
  // A non-zero running event gives the clear something to reset.
  save().RunEventID = event_id::ChooseJob;
  ec().ClearAllEventData();
  EXPECT_TRUE(ec().triggerEventDatas.empty());
  EXPECT_TRUE(save().triggerEventDatas.empty());
  EXPECT_EQ(save().RunEventID, 0);
}

}  // namespace
}  // namespace hl::test
