// One event from its dispatch to its end on the rules alone: a dialog whose
// every option changes nothing ends instead of holding the clock.
#include <gtest/gtest.h>

#include <set>

#include "game/model/EventIds.h"
#include "game/model/TreeLookups.h"
#include "game/rules/events/EventRun.h"
#include "tests/rules/support/RuleTables.h"

namespace hl {
namespace {

using test::Ev;
using test::EventRow;

// The four ids from here to kDeadly, with kSafe and kHappyLow, get their table rows in SetUp, so a
// new id needs a row there too: Begin and BeginQueued look rows up with at(), which throws for an
// unknown id.
constexpr int kMixed = 20002;   // options a and b change nothing, c ends the event
constexpr int kBroken = 20003;  // no option changes anything
constexpr int kFive = 20004;    // five options, the fifth a jump
constexpr int kDeadly = 20005;  // its first option kills the member
constexpr int kSafe = 20006;    // its first option changes a stat
constexpr int kHappyLow = 20016;
// Ids run on from the root's, and the twins test takes kBaby + 1 for the second child, so a
// further constant placed there would clash with it.
constexpr int kMember = tree::kFirstRoleID, kSpouse = kMember + 1, kBaby = kMember + 2;

// Remembers what the outcome asks the queue for.
struct QueueingServices : OutcomeServices {
  // Event ids in the order they were asked for. They are only noted here and do not enter
  // g_->queue, so pending() does not see them.
  std::vector<int> queued;
  void QueueEvent(const TriggerEventData& e) override { queued.push_back(e.EventID); }
};

// Builds small tables, a game state with one member and an EventRun on top. Members are destroyed
// in reverse order of declaration, so run_ goes before os_, and os_ before the services, state and
// tables it was built from; keep that order when adding members.
class EventRunTest : public ::testing::Test {
 protected:
  // The order matters: rows first, then LoadTables, then the state built from cfg_, then os_ from
  // the state's parts, and run_ last from both.
  void SetUp() override {
    // A list naming a stats row the tables lack changes nothing.
    const std::vector<std::string> nothing{"1", "t", "0", "99", "0"}, pay{"1", "t", "0", "1", "-50"};
    // Result lists come in pairs, two for an option: option i owns lists 2i and 2i + 1. For c, i =
    // 2, so its lists are 4 and 5, which is where pay sits. The {"0"} in second place gives the
    // option no alternative outcome to roll for.
    EventRow mixed = Ev(kMixed, 8), broken = Ev(kBroken, 8);
    mixed.options = broken.options = {"a", "b", "c"};
    mixed.results = {nothing, {"0"}, nothing, {"0"}, pay, {"0"}};
    broken.results = {nothing, {"0"}, nothing, {"0"}, nothing, {"0"}};
    // up names stats row 1, which exists, with a gold amount of 0: the option counts as changing
    // something while the gold stays put. Row 3 exists too, although its six numbers are zero, so
    // dies is not a dead end like row 99.
    const std::vector<std::string> up{"1", "t", "0", "1", "0"}, dies{"1", "t", "0", "3", "0"};
    EventRow five = Ev(kFive, 8), deadly = Ev(kDeadly, 8), safe = Ev(kSafe, 8), happyLow = Ev(kHappyLow, 16);
    five.options = {"a", "b", "c", "d", "e"};
    // Only the fifth option has a target. The eight lists below cover four options, so the fifth
    // has no result of its own and can end the event only through this jump.
    five.skip = {0, 0, 0, 0, kSafe};
    five.results = {up, {"0"}, up, {"0"}, up, {"0"}, up, {"0"}};
    deadly.results = {dies, {"0"}, up, {"0"}};
    safe.results = {up, {"0"}, up, {"0"}};
    happyLow.results = {up, {"0"}, up, {"0"}};
    EventRow laidOff = Ev(event_id::LaidOff, 9), employerFled = Ev(event_id::EmployerFled, 9);
    laidOff.options = employerFled.options = {"compensation", "leave", "quit"};
    laidOff.results = employerFled.results = {up, {"0"}, up, {"0"}, up, {"0"}};
    EventRow career = Ev(event_id::FirstJob, 8), naming = Ev(event_id::NameTheBaby, 5, 2, 3);
    // Both labels are placeholders: when the dialog opens they are replaced by profession names,
    // as the major test checks. The naming rows below do the same with baby names.
    career.options = {"hy", "hy"};
    career.results = {up, {"0"}, up, {"0"}};
    naming.options = {"rm", "rm", "rm"};
    naming.results = {up, {"0"}, up, {"0"}, up, {"0"}};
    // Two naming dialogs with three options each need six different names, so with fewer rows the
    // twins test could not pass.
    const char* names = R"({"datas": [{"ID": 1, "BoyName": "b1", "GrilName": "g1"},
  {"ID": 2, "BoyName": "b2", "GrilName": "g2"}, {"ID": 3, "BoyName": "b3", "GrilName": "g3"},
  {"ID": 4, "BoyName": "b4", "GrilName": "g4"}, {"ID": 5, "BoyName": "b5", "GrilName": "g5"},
  {"ID": 6, "BoyName": "b6", "GrilName": "g6"}]})";
    test::LoadTables(cfg_, {{"GameEvent", test::EventTable({mixed, broken, five, deadly, safe, happyLow, laidOff,
                                                            employerFled, career, naming})},
                            {"GameEventStats", R"({"datas": [
  {"ID": 1, "RoleStatsOne": [1, 2, 0, 0, 0, 0]},
  {"ID": 3, "RoleStatsOne": [0, 0, 0, 0, 0, 0]}]})"},
                            {"GameRoleName", names}});
    g_ = std::make_unique<StandaloneGameState>(cfg_);
    // The starting point for the sums below: 1000 - 50 = 950 after option c of kMixed, and the
    // total of 1000 in the log line.
    g_->values.gold = 1000;
    // The root takes the id that Begin and BeginQueued put in their entries, so the events find
    // their member in the tree.
    g_->save->roleTreeNode->familyData->RoleID = kMember;
    g_->save->roleTreeNode->familyData->RoleYear = 30;
    // The initialiser goes by position, so a field added to OutcomeState or moved within it has to
    // be matched here. The date is the one both Begin helpers pass.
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

  // Starts the event without putting its entry in the queue or the save. That is enough for tests
  // of the dialog alone; those that look at what becomes of the entry use BeginQueued.
  bool Begin(int eventId) {
    auto entry = std::make_shared<TriggerEventData>();
    entry->EventID = eventId;
    entry->RoleID = kMember;
    rules::Dispatch d{rules::Dispatch::Kind::StartFixed, entry, kMember, cfg_._allEventDics.at(eventId)};
    return run_->Begin(d, 20260101);
  }
  // As the queue starts a dated entry: it is current, and in the save's list.
  bool BeginQueued(int eventId, std::vector<int> roles = {}) {
    // One shared entry goes to the queue, the save's list and the current slot, so a rule that
    // compares pointers finds the same object in all three.
    auto entry = std::make_shared<TriggerEventData>();
    entry->EventID = eventId;
    entry->RoleID = kMember;
    entry->EventYMD = 20260101;
    // With no roles given the list keeps its default instead of being set to an empty one, which
    // is how the naming test reaches the choice of the newest child.
    if (!roles.empty()) entry->RoleList = roles;
    g_->queue.triggerEventDatas.push_back(entry);
    g_->save->triggerEventDatas.push_back(entry);
    g_->queue.triggerEvent = entry;
    rules::Dispatch d{rules::Dispatch::Kind::StartRandom, entry, kMember, cfg_._allEventDics.at(eventId)};
    return run_->Begin(d, 20260101);
  }
  // A reference into the tree, so what a test sets here is what the rules read, and the other way
  // round.
  FamilyData& me() { return *g_->save->roleTreeNode->familyData; }
  // The member as a mother: a husband beside her and a newborn below.
  void MakeParents() {
    // Sex 1 makes the root the mother. The husband is set twice, as mateData and as the id in
    // RoleMate, and the two must agree.
    me().RoleSex = 1;
    auto dad = std::make_shared<MateData>();
    dad->RoleID = kSpouse;
    dad->RoleYear = 32;
    me().mateData = dad;
    me().RoleMate = kSpouse;
    auto baby = std::make_shared<TreeNode>();
    baby->familyData->RoleID = kBaby;
    g_->save->roleTreeNode->Children.push_back(baby);
  }
  // Looks through the dated list only, passing over null entries; fixed entries are not searched.
  bool pending(int eventId) const {
    for (const auto& e : g_->queue.triggerEventDatas)
      if (e && e->EventID == eventId) return true;
    return false;
  }

  ConfigTables cfg_;
  std::unique_ptr<StandaloneGameState> g_;
  Workplaces workplaces_;
  QueueingServices services_;
  std::unique_ptr<OutcomeState> os_;
  std::unique_ptr<rules::EventRun> run_;
};

// Spent options are tracked by button, and the dialog closes when the last one is spent. The
// second half runs on the same state, so the gold of 950 left by the first event is what must stay
// unchanged.
TEST_F(EventRunTest, AnOptionThatChangesNothingIsSpentAndTheLastOneEndsTheEvent) {
  ASSERT_TRUE(Begin(kMixed));
  ASSERT_EQ(run_->buttonCount(), 3u);
  EXPECT_EQ(run_->Choose(0), rules::EventStep::StayOpen);
  // Tapping a again must not count as a second dead end: if taps were counted, a, a, b would make
  // three and close the dialog while c could still answer.
  EXPECT_EQ(run_->Choose(0), rules::EventStep::StayOpen) << "tapped again, still open";
  EXPECT_EQ(run_->spentOptions(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(run_->Choose(1), rules::EventStep::StayOpen);
  EXPECT_TRUE(run_->running()) << "one option still answers";
  // Which step follows is left open here; what matters is that c does not hold the dialog.
  EXPECT_NE(run_->Choose(2), rules::EventStep::StayOpen);
  EXPECT_EQ(g_->values.gold, 950) << "c answered";

  // With c broken as well, the third dead end closes the dialog.
  ASSERT_TRUE(Begin(kBroken));
  EXPECT_TRUE(run_->spentOptions().empty()) << "a new event starts with every option open";
  run_->Choose(0);
  run_->Choose(1);
  EXPECT_EQ(run_->Choose(2), rules::EventStep::Finished);
  EXPECT_FALSE(run_->running());
  // The mixed event wrote to this log earlier, yet the line about the dropped event is in front:
  // front() gives the latest message.
  EXPECT_EQ(g_->log.lines().front(), "事件丢弃:" + std::to_string(kBroken));
  EXPECT_EQ(g_->values.gold, 950) << "nothing was applied";
}

// The outcome writes to the game's one message log, as the event rules do (its
// lines once went through a call of their own that the headless years dropped).
TEST_F(EventRunTest, TheOutcomesLinesReachTheGamesMessageLog) {
  ASSERT_TRUE(Begin(kMixed));
  run_->Choose(2);
  ASSERT_FALSE(g_->log.lines().empty());
  // The 5 is the result list counted from one: c is option 2, and its first list is 2 * 2 + 1 = 5.
  // The total is the gold before the payment, 1000, not the 950 that remains.
  EXPECT_EQ(g_->log.lines().front(), "事件5id:" + std::to_string(kMixed) + " ,金币 -50 ,总: 1000 ,简化: 1K");
}

// Two events with three options make six passes. Begin alone has to take the job, so the checks
// stand before Choose, and the work is checked once more after it.
TEST_F(EventRunTest, ALayOffTakesTheJobAsSoonAsItIsShownWhateverIsAnswered) {
  for (int event : {event_id::LaidOff, event_id::EmployerFled}) {
    for (size_t option = 0; option < 3; ++option) {
      SCOPED_TRACE(std::to_string(event) + " option " + std::to_string(option));
      // The pass before has taken the job and the pay, so both are given back; otherwise later
      // passes would hold without the event doing anything.
      me().RoleWork = 1, me().RoleOccupation = 1, me().RoleEconomy = 120, me().RoleRewardMoney = 40;
      ASSERT_TRUE(Begin(event));
      EXPECT_EQ(me().RoleWork, 0) << "gone before any answer";
      EXPECT_EQ(me().RoleRewardMoney, 0);
      // The pay is checked as a range, from -35 up to but not including -15. The 120 set above
      // lies far outside it, so an untouched value fails.
      EXPECT_GE(me().RoleEconomy, -35) << "the idle pay of a courier";
      EXPECT_LT(me().RoleEconomy, -15);
      run_->Choose(option);
      EXPECT_EQ(me().RoleWork, 0) << "arguing for compensation does not keep the job";
    }
  }
}

TEST_F(EventRunTest, AFifthOptionIsBuiltAndTheMajorsProfessionIsMarked) {
  ASSERT_TRUE(Begin(kFive));
  EXPECT_EQ(run_->buttonCount(), 5u);
  EXPECT_EQ(run_->options()[4].label, "e");
  // Finished and not Result: a jump shows no outcome of its own.
  EXPECT_EQ(run_->Choose(4), rules::EventStep::Finished) << "the fifth option jumps";

  // A graduate in maths: the first profession is the one the major leads to.
  me().RoleSchoolID = {1, 1, 1, 1};
  me().RoleEducational = 202;
  ASSERT_TRUE(Begin(event_id::FirstJob));
  // The size is asserted before the labels are read, since indexing a shorter list would be
  // undefined.
  ASSERT_EQ(run_->options().size(), 2u);
  EXPECT_EQ(run_->options()[0].label, "教师");
  EXPECT_TRUE(run_->options()[0].matchesMajor);
  EXPECT_FALSE(run_->options()[1].matchesMajor);
  EXPECT_NE(run_->options()[1].label, "教师");
}

// The third id in the role list is the baby being named. Both babies are in the tree before the
// first dialog opens, and one set gathers the labels of both dialogs.
TEST_F(EventRunTest, TwinsNamingDialogsOfferNamesNoneOfWhichRepeats) {
  MakeParents();
  auto twin = std::make_shared<TreeNode>();
  twin->familyData->RoleID = kBaby + 1;
  g_->save->roleTreeNode->Children.push_back(twin);
  std::set<std::string> offered;
  for (int baby : {kBaby, kBaby + 1}) {
    ASSERT_TRUE(BeginQueued(event_id::NameTheBaby, {kMember, kSpouse, baby}));
    EXPECT_EQ(run_->cameraTarget(), baby) << "the camera goes to the baby being named";
    // insert() reports false in second for a label already present, so a repeat fails by name,
    // whether within a dialog or across the two.
    for (const auto& o : run_->options()) EXPECT_TRUE(offered.insert(o.label).second) << o.label << " again";
    // No name was chosen, so being offered must be enough to keep a name out of the twin's dialog.
    // Finish closes the first dialog before the second opens.
    run_->Finish();
  }
  EXPECT_EQ(offered.size(), 6u);
  // Without a list naming the baby, the couple's newest child.
  ASSERT_TRUE(BeginQueued(event_id::NameTheBaby));
  // The twin was added to Children last, so it is the newest child even though its sibling is in
  // the tree as well.
  EXPECT_EQ(run_->cameraTarget(), kBaby + 1);
}

// Confirm is deliberately not called: after the choice, the current slot, the running id, the
// save's list and the queue must already be free of the entry. It needs BeginQueued, because Begin
// would leave those places empty from the start.
TEST_F(EventRunTest, TheLowHappinessNoticeEndsTheEntryAsItOpens) {
  ASSERT_TRUE(BeginQueued(kHappyLow));
  ASSERT_EQ(run_->Choose(0), rules::EventStep::Result);
  EXPECT_EQ(run_->result().next, NextDialog::EndNotice);
  // A game closed now must not come back with the event.
  EXPECT_FALSE(g_->queue.triggerEvent);
  EXPECT_EQ(g_->save->RunEventID, 0);
  EXPECT_TRUE(g_->save->triggerEventDatas.empty());
  EXPECT_FALSE(pending(kHappyLow));
}

// Both cases start in debt and both call Confirm, so the only difference is the dialog that
// follows the choice: the end notice asks for nothing, the result panel for one bankruptcy event.
TEST_F(EventRunTest, OnlyTheResultDialogsConfirmQueuesTheDebtEvent) {
  const struct {
    int event;
    NextDialog next;
    bool debtQueued;
  } cases[] = {{kDeadly, NextDialog::EndNotice, false}, {kSafe, NextDialog::ResultPanel, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    // The deadly case comes first and both share one member, who has to be alive again for the
    // second.
    me().RoleDead = 0;
    g_->values.gold = -100;
    // Requests from an earlier pass would otherwise be counted in this one, as the comparison
    // below is with the whole list.
    services_.queued.clear();
    ASSERT_TRUE(BeginQueued(c.event));
    ASSERT_EQ(run_->Choose(0), rules::EventStep::Result);
    EXPECT_EQ(run_->result().next, c.next);
    run_->Confirm();
    EXPECT_EQ(services_.queued, c.debtQueued ? std::vector<int>{event_id::Bankruptcy} : std::vector<int>{});
  }
}

}  // namespace
}  // namespace hl
