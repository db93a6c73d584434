// A person's yearly and monthly routines.
#include <functional>
#include <string>

#include "engine/world/TextMesh.h"
#include "game/model/EventIds.h"
#include "game/rules/family/YearlyRules.h"
#include "tests/family/LiveFamily.h"

namespace hl::test {
namespace {

using Queue = std::vector<std::pair<int, int>>;

// --- the fixed-age event choice, which depends only on the records

struct FixedCase {
  const char* name;
  bool mate;
  int event;
  // Takes the common base record, so one table can prepare both members and spouses.
  std::function<void(RoleBaseData&)> set;
  bool inBusiness;
  // The event that should really happen, which may differ from the one asked for; 0 means none.
  int expect;
};

// Replaces the log with n blank entries. The school cases depend on their number alone: the first
// school needs an empty log and the second exactly one entry.
void logs(RoleBaseData& r, int n) {
  r.roleLogData = {};
  for (int i = 0; i < n; ++i) r.roleLogData.push_back(std::make_shared<RoleLogData>());
}
void working(RoleBaseData& r) { r.RoleWork = 1; }

// A retirement event may be swapped for its counterpart: whichever of the two is asked for,
// inBusiness decides which one comes out. Events without a rule of their own, such as the pet's
// death, pass through unchanged.
const FixedCase kFixed[] = {
    {"FirstSchoolWithoutLog", false, event_id::School1, [](RoleBaseData& r) { logs(r, 0); }, false,
     event_id::School1},
    {"FirstSchoolAlreadyLogged", false, event_id::School1, [](RoleBaseData& r) { logs(r, 1); }, false, 0},
    {"SecondSchoolWithOneLog", false, event_id::School2, [](RoleBaseData& r) { logs(r, 1); }, false,
     event_id::School2},
    {"SecondSchoolWithTwoLogs", false, event_id::School2, [](RoleBaseData& r) { logs(r, 2); }, false, 0},
    {"ThirdSchoolWithThreeLogs", false, event_id::School3, [](RoleBaseData& r) { logs(r, 3); }, false, 0},
    {"FirstJobWithCollege", false, event_id::FirstJob,
     [](RoleBaseData& r) {
       // The fourth entry makes the difference here: with 2 the first job is offered although
       // RoleEducational is not set.
       r.RoleSchoolID = {1, 1, 1, 2};
     },
     false, event_id::FirstJob},
    {"FirstJobWithEducation", false, event_id::FirstJob,
     [](RoleBaseData& r) {
       r.RoleSchoolID = {1, 1, 1, 0};
       // Stands in for the missing fourth school entry; either of the two is enough for a first
       // job.
       r.RoleEducational = 1;
     },
     false, event_id::FirstJob},
    {"FirstJobWithNeither", false, event_id::FirstJob,
     [](RoleBaseData& r) {
       r.RoleSchoolID = {1, 1, 1, 0};
     },
     false, 0},
    {"MateGetsNoFirstJob", true, event_id::FirstJob,
     [](RoleBaseData& r) {
       // The same schooling that earns a member the first job, so the refusal is due to being a
       // spouse.
       r.RoleSchoolID = {1, 1, 1, 2};
     },
     false, 0},
    {"RetireFromOutsideWork", false, event_id::RetireFamilyBusiness, working, false, event_id::RetireOutside},
    {"RetireFromTheFamilyBusiness", false, event_id::RetireOutside, working, true,
     event_id::RetireFamilyBusiness},
    {"MateRetiresFromTheFamilyBusiness", true, event_id::RetireOutside, working, true,
     event_id::RetireFamilyBusiness},
    {"MateRetiresFromOutside", true, event_id::RetireFamilyBusiness, working, false, event_id::RetireOutside},
    {"NotWorkingDoesNotRetire", false, event_id::RetireOutside, [](RoleBaseData& r) { r.RoleWork = 0; }, true,
     0},
    {"RetiredDoesNotRetireAgain", true, event_id::RetireOutside, [](RoleBaseData& r) { r.RoleWork = 2; },
     false, 0},
    {"SelfEmployedDoesNotRetire", false, event_id::RetireOutside,
     [](RoleBaseData& r) {
       // In work and in the family business, this person would otherwise retire; RoleEntrepreneur
       // alone prevents it.
       r.RoleWork = 1;
       r.RoleEntrepreneur = 1;
     },
     true, 0},
    {"OtherEventsPassUnchanged", false, event_id::PetDeath, [](RoleBaseData&) {}, false, event_id::PetDeath},
};

class FixedEventTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedEventTest, NewAgeBringsTheRightEvent) {
  const FixedCase& c = GetParam();
  // Members and spouses have separate rule functions with different record types, so each branch
  // makes its own fresh record.
  if (c.mate) {
    MateData m;
    c.set(m);
    EXPECT_EQ(yearly::FixedEventForMate(m, c.event, c.inBusiness), c.expect);
  } else {
    FamilyData f;
    c.set(f);
    EXPECT_EQ(yearly::FixedEventForMember(f, c.event, c.inBusiness), c.expect);
  }
}

// Uses the case name as the test name. GoogleTest requires such names to be unique and made of
// letters and digits, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Family, FixedEventTest, ::testing::ValuesIn(kFixed),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the whole yearly update on the founder's node

struct YearCase {
  const char* name;
  std::function<void(FamilyData&)> set;
  // The values expected after the update, so age is one more than the age set by the case.
  int age, economy, proficiency;
  std::vector<int> events;  // queued for the founder
  // Defaults to false, so only the rows that need a post in a family business have to name it.
  bool inBusiness = false;
};

// Puts the founder in a plain state, so that nothing left from the start of the game adds an event
// or changes a number. The age is the one before the update. An intelligence of 50 is well below
// the 100 at which workers gain double.
void person(FamilyData& f, int age) {
  f.RoleYear = age;
  f.RoleDead = 0;
  f.RoleWork = 0;
  f.RoleEntrepreneur = 0;
  f.RoleEconomy = 0;
  f.RoleRewardMoney = 0;
  f.RoleProficiency = 0;
  f.RoleIntelligence = 50;
  f.RolePet = 0;
  f.PetYear = 0;
  f.RolePetDead = 0;
  f.RoleEducational = 0;
  f.RoleSchoolID = {0, 0, 0, 0};
  f.roleLogData = {};
}

// A child's cost of -40 becomes -44 at 17, a tenth more, but stays at 18, and -9 is too small to
// move. Intelligence 100 turns proficiency 10 into 12 and 99 into 11; 99 plus two stops at 100.
// Gains end at 60, and work in the family business brings none. Several limits are tested from
// both sides, so a changed threshold needs both rows changed.
const YearCase kYears[] = {
    {"ChildCostGrowsBelowEighteen",
     [](FamilyData& f) { person(f, 16), f.RoleEconomy = -40; },
     17,
     -44,
     0,
     {}},
    // Eighteen is also the age of the college choice.
    {"ChildCostStopsAtEighteen",
     [](FamilyData& f) { person(f, 17), f.RoleEconomy = -40; },
     18,
     -40,
     0,
     {event_id::College}},
    {"SmallCostNoLongerChanges", [](FamilyData& f) { person(f, 3), f.RoleEconomy = -9; }, 4, -9, 0, {}},
    {"CleverWorkerGainsTwo",
     [](FamilyData& f) { person(f, 30), f.RoleWork = 1, f.RoleIntelligence = 100, f.RoleProficiency = 10; },
     31,
     0,
     12,
     {}},
    {"OrdinaryWorkerGainsOne",
     [](FamilyData& f) { person(f, 30), f.RoleWork = 1, f.RoleIntelligence = 99, f.RoleProficiency = 10; },
     31,
     0,
     11,
     {}},
    {"ProficiencyIsCapped",
     [](FamilyData& f) { person(f, 30), f.RoleWork = 1, f.RoleIntelligence = 150, f.RoleProficiency = 99; },
     31,
     0,
     100,
     {}},
    {"RetiredMemberStillGains",
     [](FamilyData& f) { person(f, 40), f.RoleWork = 2, f.RoleProficiency = 5; },
     41,
     0,
     6,
     {}},
    {"NoGainAtSixty",
     [](FamilyData& f) { person(f, 59), f.RoleWork = 1, f.RoleEntrepreneur = 1, f.RoleProficiency = 50; },
     60,
     0,
     50,
     {}},
    {"WorkerInTheFamilyBusinessGainsNothing",
     [](FamilyData& f) { person(f, 30), f.RoleWork = 1, f.RoleProficiency = 10; },
     31,
     0,
     10,
     {},
     true},
    {"PetCountsDownToItsDeath",
     [](FamilyData& f) { person(f, 30), f.RolePet = 1, f.PetYear = 0; },
     31,
     0,
     0,
     {event_id::PetDeath}},
    {"LivingPetJustAges", [](FamilyData& f) { person(f, 30), f.RolePet = 1, f.PetYear = 3; }, 31, 0, 0, {}},
    {"DeadPetIsLeftAlone",
     [](FamilyData& f) { person(f, 30), f.RolePet = 1, f.PetYear = -1, f.RolePetDead = 1; },
     31,
     0,
     0,
     {}},
    {"SchoolStartsAtSix", [](FamilyData& f) { person(f, 5); }, 6, 0, 0, {event_id::School1}},
    {"RetirementFromOutsideWork",
     [](FamilyData& f) { person(f, 59), f.RoleWork = 1; },
     60,
     0,
     0,
     {event_id::RetireOutside}},
    {"RetirementFromTheFamilyBusiness",
     [](FamilyData& f) { person(f, 59), f.RoleWork = 1; },
     60,
     0,
     0,
     {event_id::RetireFamilyBusiness},
     true},
    {"SelfEmployedKeepsWorking",
     [](FamilyData& f) { person(f, 59), f.RoleWork = 1, f.RoleEntrepreneur = 1; },
     60,
     0,
     0,
     {}},
};

class YearlyUpdateTest : public LiveFamily, public ::testing::WithParamInterface<YearCase> {};

TEST_P(YearlyUpdateTest, OneYearOfTheFounder) {
  const YearCase& c = GetParam();
  FamilyData& f = founder();
  c.set(f);
  // The post must be in the save before the update runs, because whether the founder works in a
  // family business is found from the posts that list the person's id.
  if (c.inBusiness) {
    auto post = std::make_shared<HoseData>();
    post->mUnitID = 2;  // a shop: a family business
    post->mLeve = 1;
    post->mRoleID = {f.RoleID};
    save().hoseDatas.push_back(post);
  }
  rootNode()->ReflushYearRoleData();
  EXPECT_EQ(f.RoleYear, c.age);
  EXPECT_EQ(f.RoleEconomy, c.economy);
  EXPECT_EQ(f.RoleProficiency, c.proficiency);
  Queue expect;
  for (int e : c.events) expect.emplace_back(f.RoleID, e);
  // The whole queue is compared, so an extra event fails the test just as a missing one does.
  EXPECT_EQ(fixedQueue(), expect);
  // The update also has to redraw the age; the test does not refresh the node itself.
  EXPECT_EQ(rootNode()->yearMeshpro->text, std::to_string(c.age));
}

INSTANTIATE_TEST_SUITE_P(Family, YearlyUpdateTest, ::testing::ValuesIn(kYears),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveFamily, PetDeathIsQueuedAgainEveryYearUntilItHappens) {
  FamilyData& f = founder();
  person(f, 30);
  f.RolePet = 2;
  // The counter goes from 0 to -1 and then to -2. It has to keep falling below zero, and the death
  // is queued in both years because nothing has yet marked the pet as dead.
  f.PetYear = 0;
  rootNode()->ReflushYearRoleData();
  int year = MainSystem::Instance().Timeyear;
  // The node's update does not move the calendar, so the test does. Dates are packed as year,
  // month and day: year 5 would lead to 60101, the first of January of year 6.
  prefs().SetResertRoleFamilyTime((year + 1) * 10000 + 101);
  rootNode()->ReflushYearRoleData();
  EXPECT_EQ(f.PetYear, -2);
  // Must stop the test on failure, since both queue entries are read by index below.
  ASSERT_EQ(fixedQueue(), (Queue{{f.RoleID, event_id::PetDeath}, {f.RoleID, event_id::PetDeath}}));
  auto& q = EventCenter::Instance()._GuDingEvent;
  EXPECT_TRUE(q[0]->BGUDing);
  // The two entries name the same person and event, so the date is what tells them apart.
  EXPECT_NE(q[0]->EventYMD, q[1]->EventYMD);
  EXPECT_EQ(q[1]->EventYMD % 10000, 101);  // the first day of the year
}

TEST_F(LiveFamily, AgesAndPetYearsStopAtTheLimitsOfAnInt) {
  FamilyData& f = founder();
  person(f, 30);
  // One more year would overflow a signed int, which is undefined behaviour in C++, so the value
  // has to stay where it is. The pet's counter meets the same limit from below.
  f.RoleYear = INT_MAX;
  f.RolePet = 2;
  f.PetYear = INT_MIN;
  rootNode()->ReflushYearRoleData();
  EXPECT_EQ(f.RoleYear, INT_MAX);
  EXPECT_EQ(f.PetYear, INT_MIN);
}

TEST_F(LiveFamily, DeadPersonDoesNotAge) {
  founder().RoleDead = 1;
  int age = founder().RoleYear;
  rootNode()->ReflushYearRoleData();
  EXPECT_EQ(founder().RoleYear, age);
}

TEST_F(LiveFamily, MateAgesAndRetiredMateGainsNothing) {
  rootNode()->ShowMateToWorld();
  MateData& m = *founder().mateData;
  Family* mate = nodeOf(m.RoleID);
  ASSERT_NE(mate, nullptr);
  m.RoleYear = 40;
  // Spouses differ from members here: a retired member still gains proficiency, a retired spouse
  // does not.
  m.RoleWork = 2;
  m.RoleProficiency = 30;
  mate->ReflushYearRoleData();
  EXPECT_EQ(m.RoleYear, 41);
  EXPECT_EQ(m.RoleProficiency, 30);
  m.RoleWork = 1;
  mate->ReflushYearRoleData();
  // The spouse's intelligence is not set in this test, so only a gain is expected and not its
  // size.
  EXPECT_GT(m.RoleProficiency, 30);
}

TEST_F(LiveFamily, YearlyPassAgesEveryoneAndWritesTheSaveOnce) {
  rootNode()->ShowMateToWorld();
  int me = founder().RoleYear, mate = founder().mateData->RoleYear;
  // Runs the pass for the whole family, where the other tests update a single node. It has to
  // reach the spouse as well as the founder.
  MainSystem::Instance().RefushRoleYearEvent();
  EXPECT_EQ(founder().RoleYear, me + 1);
  EXPECT_EQ(founder().mateData->RoleYear, mate + 1);
  auto text = engine().data().readText(prefs().SaveFileName());
  ASSERT_TRUE(text);
  // Looks for the new age, so a file written before the founder aged would not do.
  EXPECT_NE(text->find("\"RoleYear\":" + std::to_string(me + 1)), std::string::npos);
}

// --- the monthly refresh

struct PromotionCase {
  int proficiency, levelBefore, work, age;
  // The level stored after the refresh; it stays as it was when the person is not in work or is
  // already 60.
  int levelAfter;
  bool queued;
};

class PromotionTest : public LiveFamily, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(PromotionTest, NewLevelQueuesOnePromotion) {
  const PromotionCase& c = GetParam();
  FamilyData& f = founder();
  f.RoleProficiency = c.proficiency;
  f.RoleProficiencyID = c.levelBefore;
  f.RoleWork = c.work;
  f.RoleYear = c.age;
  rootNode()->ReflushMonthStartFloatLabelAinm();
  // The second refresh finds the new level already stored, so it must not queue another promotion.
  rootNode()->ReflushMonthStartFloatLabelAinm();
  EXPECT_EQ(f.RoleProficiencyID, c.levelAfter);
  Queue expect;
  if (c.queued) expect.emplace_back(f.RoleID, event_id::Promotion);
  EXPECT_EQ(fixedQueue(), expect);
}

// Proficiency 40 lifts level 1 to 2 and 39 does not; 19 is still level 0. The last two rows have
// 60 points, enough for a higher level, but fail on work and on age.
INSTANTIATE_TEST_SUITE_P(Family, PromotionTest,
                         ::testing::Values(PromotionCase{40, 1, 1, 30, 2, true},
                                           PromotionCase{39, 1, 1, 30, 1, false},
                                           PromotionCase{19, 0, 1, 30, 0, false},
                                           PromotionCase{60, 0, 0, 30, 0, false},
                                           PromotionCase{60, 0, 1, 60, 0, false}));

TEST_F(LiveFamily, MonthlyIncomeRisesOverTheNodeAndGoesBackToThePool) {
  FamilyData& f = founder();
  f.RoleEconomy = -30;
  f.RoleRewardMoney = 0;
  Family* n = rootNode();
  size_t pool = n->_LoopAnimObj.size();
  // The pool must be full at the start, so that the one active label found below is the one this
  // refresh took out.
  ASSERT_EQ(pool, static_cast<size_t>(Family::FloatLabelPoolSize));
  n->ReflushMonthStartFloatLabelAinm();
  ASSERT_EQ(n->_LoopAnimObj.size(), pool - 1);
  eng::Node* label = nullptr;
  // The labels are siblings of uiAnimObj, and those waiting in the pool are inactive, so the
  // active one is in flight.
  for (const auto& c : n->uiAnimObj->parent()->children())
    if (c->activeSelf()) label = c.get();
  ASSERT_NE(label, nullptr);
  auto* text = label->getComponent<eng::TextMesh>();
  // The floating label shows the amount for the month without the /s that the node's own income
  // text carries.
  EXPECT_EQ(text->text, "<color=#A2002A>-$30</color>");
  float z0 = label->position.z;
  step(3);
  EXPECT_GT(label->position.z, z0);
  EXPECT_LT(text->color.a, 1.0f);
  step(30);  // 0.4 of a 2 s fade is 24 frames
  // 33 frames have run by now, past the 24 that the label needs, so it must have been hidden and
  // handed back.
  EXPECT_FALSE(label->activeSelf());
  EXPECT_EQ(n->_LoopAnimObj.size(), pool);
  // The height is reset on return; otherwise the next use would start where this flight ended.
  EXPECT_FLOAT_EQ(label->position.z, 0);
}

TEST_F(LiveFamily, DeadPersonIsRedrawnButFloatsNothing) {
  founder().RoleDead = 1;
  founder().RoleWork = 1;
  // With work and 80 points at level 0, a living founder would be promoted, so the empty queue
  // below is due to death.
  founder().RoleProficiency = 80;
  founder().RoleProficiencyID = 0;
  rootNode()->ReflushMonthStartFloatLabelAinm();
  EXPECT_EQ(rootNode()->_LoopAnimObj.size(), static_cast<size_t>(Family::FloatLabelPoolSize));
  // Death stops the floating label but not the redraw, which still has to bring the income text to
  // zero.
  EXPECT_EQ(rootNode()->incomeMeshpro->text, "<color=#338F1A>$0/s</color>");
  EXPECT_TRUE(fixedQueue().empty());
}

}  // namespace
}  // namespace hl::test
