// One event from its dispatch to its end on the rules alone: a dialog whose
// every option changes nothing ends instead of holding the clock.
#include <gtest/gtest.h>

#include "game/model/TreeLookups.h"
#include "game/rules/events/EventRun.h"
#include "tests/rules/support/RuleTables.h"

namespace hl {
namespace {

using test::Ev;
using test::EventRow;

constexpr int kMixed = 20002;   // options a and b change nothing, c ends the event
constexpr int kBroken = 20003;  // no option changes anything
constexpr int kMember = tree::kFirstRoleID;

class EventRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A list naming a stats row the tables lack changes nothing.
    const std::vector<std::string> nothing{"1", "t", "0", "99", "0"}, pay{"1", "t", "0", "1", "-50"};
    EventRow mixed = Ev(kMixed, 8), broken = Ev(kBroken, 8);
    mixed.options = broken.options = {"a", "b", "c"};
    mixed.results = {nothing, {"0"}, nothing, {"0"}, pay, {"0"}};
    broken.results = {nothing, {"0"}, nothing, {"0"}, nothing, {"0"}};
    test::LoadTables(cfg_, {{"GameEvent", test::EventTable({mixed, broken})}});
    g_ = std::make_unique<StandaloneGameState>(cfg_);
    g_->values.gold = 1000;
    g_->save->roleTreeNode->familyData->RoleID = kMember;
    g_->save->roleTreeNode->familyData->RoleYear = 30;
    os_ = std::make_unique<OutcomeState>(OutcomeState{*g_->save,
                                                      *g_->acheve,
                                                      cfg_,
                                                      g_->random,
                                                      g_->values,
                                                      g_->state.observer(),
                                                      workplaces_,
                                                      services_,
                                                      g_->log,
                                                      20260101,
                                                      LanguageType::CN,
                                                      {},
                                                      {}});
    run_ = std::make_unique<rules::EventRun>(g_->state, *os_);
  }

  bool Begin(int eventId) {
    auto entry = std::make_shared<TriggerEventData>();
    entry->EventID = eventId;
    entry->RoleID = kMember;
    rules::Dispatch d{rules::Dispatch::Kind::StartFixed, entry, kMember, cfg_._allEventDics.at(eventId)};
    return run_->Begin(d, 20260101);
  }

  ConfigTables cfg_;
  std::unique_ptr<StandaloneGameState> g_;
  Workplaces workplaces_;
  OutcomeServices services_;
  std::unique_ptr<OutcomeState> os_;
  std::unique_ptr<rules::EventRun> run_;
};

TEST_F(EventRunTest, AnOptionThatChangesNothingIsSpentAndTheLastOneEndsTheEvent) {
  ASSERT_TRUE(Begin(kMixed));
  ASSERT_EQ(run_->buttonCount(), 3u);
  EXPECT_EQ(run_->Choose(0), rules::EventStep::StayOpen);
  EXPECT_EQ(run_->Choose(0), rules::EventStep::StayOpen) << "tapped again, still open";
  EXPECT_EQ(run_->spentOptions(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(run_->Choose(1), rules::EventStep::StayOpen);
  EXPECT_TRUE(run_->running()) << "one option still answers";
  EXPECT_NE(run_->Choose(2), rules::EventStep::StayOpen);
  EXPECT_EQ(g_->values.gold, 950) << "c answered";

  // With c broken as well, the third dead end closes the dialog.
  ASSERT_TRUE(Begin(kBroken));
  EXPECT_TRUE(run_->spentOptions().empty()) << "a new event starts with every option open";
  run_->Choose(0);
  run_->Choose(1);
  EXPECT_EQ(run_->Choose(2), rules::EventStep::Finished);
  EXPECT_FALSE(run_->running());
  EXPECT_EQ(g_->log.lines().front(), "事件丢弃:" + std::to_string(kBroken));
  EXPECT_EQ(g_->values.gold, 950) << "nothing was applied";
}

// The outcome writes to the game's one message log, as the event rules do (its
// lines once went through a call of their own that the headless years dropped).
TEST_F(EventRunTest, TheOutcomesLinesReachTheGamesMessageLog) {
  ASSERT_TRUE(Begin(kMixed));
  run_->Choose(2);
  ASSERT_FALSE(g_->log.lines().empty());
  EXPECT_EQ(g_->log.lines().front(), "事件5id:" + std::to_string(kMixed) + " ,金币 -50 ,总: 1000 ,简化: 1K");
}

}  // namespace
}  // namespace hl
