// New families: the record factories draw in their fixed order, the year's
// random event days, and the new-family panel starting a game.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/main/MainSystem.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/ui/save/CreaterFamilySystem.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/model/SaveJson.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

// Each test gets a freshly started game. The factories and the configuration look-ups draw from
// the same engine generator, so seeding random() controls both.
class NewFamilyTest : public GameFixture {
 protected:
  void SetUp() override { start(); }
  PlayerPrefsMgr& prefs() { return PlayerPrefsMgr::Instance(); }
  LoadGameCfg& cfg() { return LoadGameCfg::Instance(); }
  eng::Random& random() { return engine().random(); }
};

// Copies the values only. Whether the list was null is lost, so tests that care check isNull or
// writesNull on the list itself.
std::vector<int> Vec(const NullableList<int>& l) { return {l.begin(), l.end()}; }

// The same look-ups and draws, made by hand in the stated order from the same
// seed, must give the same person: any other order gives other values.
TEST_F(NewFamilyTest, FounderDrawsInItsOrder) {
  // One seed could give equal values for two different orders by chance; twenty seeds for both
  // sexes make that unlikely to go unnoticed.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    for (int sex : {0, 1}) {
      random().setSeed(seed);
      auto made = prefs().CreaterMainRoleEmptyFamily(sex);
      // Sets the generator back to where the factory began, so the calls by hand see the same
      // sequence. An extra draw between here and the last look-up would shift the values after it.
      random().setSeed(seed);
      std::string name = cfg().GetFamilyRoleName(sex);
      int icon = random().range(1, 6);
      int year = cfg().GetInitRoleYear(RoleChild::Protagonist, 22);
      int occ = cfg().GetInitRoleOccupation();
      int edu = cfg().GetInitRoleSpecialty(occ);
      auto school = cfg().GetSchoolID(edu);
      int intel = cfg().GetRoleIntelligence(RoleChild::Protagonist);
      int charm = cfg().GetRoleCharm(RoleChild::Protagonist);
      int health = cfg().GetRoleHealth(RoleChild::Protagonist);
      int happy = cfg().GetRoleHappy(RoleChild::Protagonist);
      // Besides the draw order there is a data order: proficiency needs the year and education
      // found above, and the economy needs this proficiency and the occupation. The 1 is the work
      // flag, which the founder has set.
      int prof = cfg().GetRoleProficiency(RoleChild::Protagonist, year, edu, 1);
      int econ = cfg().GetRoleEconomy(RoleChild::Protagonist, prof, 1, occ);
      auto log = cfg().GetRoleBasicsLog(year, {school.begin(), school.end()}, edu, occ);

      SCOPED_TRACE(testing::Message() << "seed " << seed << " sex " << sex);
      const FamilyData& f = *made->familyData;
      EXPECT_EQ(made->BRoot, 1);
      EXPECT_EQ(f.RoleCreater, 1);
      EXPECT_EQ(f.Name, name);
      EXPECT_EQ(f.RoleIcon, icon);
      EXPECT_EQ(f.RoleSex, sex);
      EXPECT_EQ(f.RoleYear, year);
      EXPECT_EQ(f.RoleOccupation, occ);
      EXPECT_EQ(f.RoleEducational, edu);
      EXPECT_EQ(Vec(f.RoleSchoolID), std::vector<int>(school.begin(), school.end()));
      EXPECT_EQ(f.RoleWork, 1);
      EXPECT_EQ(std::vector<int>({f.RoleIntelligence, f.RoleCharm, f.RoleHealth, f.RoleHappy}),
                std::vector<int>({intel, charm, health, happy}));
      EXPECT_EQ(f.RoleProficiency, prof);
      // The level is a whole division by 20: a proficiency of 19 gives 0 and 45 gives 2.
      EXPECT_EQ(f.RoleProficiencyID, prof < 20 ? 0 : prof / 20);
      EXPECT_EQ(f.RoleEconomy, econ);
      ASSERT_EQ(f.roleLogData.size(), log.size());
      for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(f.roleLogData[i]->text1, log[i].text1);
      EXPECT_EQ(f.RoleMate, 0);
      EXPECT_TRUE(f.RoleEvenID.empty() && !f.RoleEvenID.isNull);
      // A single person still has a spouse record; RoleMate 0 and the id 0 in it show that nobody
      // is there.
      EXPECT_TRUE(f.mateData && f.mateData->RoleID == 0);
    }
  }
}

TEST_F(NewFamilyTest, NewbornDrawsPortraitThenSexThenStats) {
  random().planInt(4);  // portrait [1, 6)
  random().planInt(1);  // sex [0, 2): a swapped order would break the bounds
  auto baby = prefs().CreaterEmptyFamily();
  const FamilyData& b = *baby->familyData;
  EXPECT_EQ(b.RoleIcon, 4);
  EXPECT_EQ(b.RoleSex, 1);
  // Both planned values were taken, so none is left over for the seeded runs below.
  EXPECT_EQ(random().plannedLeft(), 0u);

  for (uint64_t seed = 1; seed <= 10; ++seed) {
    random().setSeed(seed);
    auto made = prefs().CreaterEmptyFamily();
    random().setSeed(seed);
    int icon = random().range(1, 6);
    int sex = random().range(0, 2);
    std::vector<int> stats = {cfg().GetRoleIntelligence(RoleChild::Leading),
                              cfg().GetRoleCharm(RoleChild::Leading), cfg().GetRoleHealth(RoleChild::Leading),
                              cfg().GetRoleHappy(RoleChild::Leading)};
    // The newborn's economy comes last and from the role alone, unlike the founder's, which is
    // worked out from proficiency and occupation.
    int econ = cfg().GetRoleInitEconomy(RoleChild::Leading);
    const FamilyData& f = *made->familyData;
    EXPECT_EQ(f.RoleIcon, icon);
    EXPECT_EQ(f.RoleSex, sex);
    EXPECT_EQ(std::vector<int>({f.RoleIntelligence, f.RoleCharm, f.RoleHealth, f.RoleHappy}), stats);
    EXPECT_EQ(f.RoleEconomy, econ);
  }
  // What every newborn starts with.
  EXPECT_EQ(b.RoleYear, 1);
  EXPECT_EQ(b.RoleCreater, 0);  // the caller counts its income in
  EXPECT_EQ(b.Name, "");
  EXPECT_FALSE(b.Name.isNull);
  EXPECT_EQ(Vec(b.RoleSchoolID), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_TRUE(b.roleLogData.empty());
  EXPECT_EQ(baby->BRoot, 0);
}

TEST_F(NewFamilyTest, SpouseDrawsInItsOrderAndTakesAtLeastTwentyTwoAsPartnerAge) {
  // 22 and 23 lie on the two sides of the limit: 20 and 22 both look up the spouse's year with 22,
  // while 23 and 40 are passed as they are.
  for (int partnerAge : {20, 22, 23, 40}) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      auto member = std::make_shared<TreeNode>();
      // Odd seeds make the member sex 1 and even seeds sex 0, so ten seeds cover a spouse of
      // either sex.
      member->familyData->RoleSex = static_cast<int>(seed % 2);
      member->familyData->RoleYear = partnerAge;
      member->familyData->mateData = nullptr;  // made when missing
      random().setSeed(seed);
      auto same = prefs().AddMainRoleEmptyFamily(member);
      random().setSeed(seed);
      int otherSex = seed % 2 ? 0 : 1;
      std::string name = cfg().GetFamilyRoleName(otherSex);
      int icon = random().range(1, 6);
      int year = cfg().GetInitRoleYear(RoleChild::Mate, partnerAge < 23 ? 22 : partnerAge);
      int occ = cfg().GetInitRoleOccupation();
      int edu = cfg().GetInitRoleSpecialty(occ);
      // The spouse has a draw the founder lacks, and it falls between the specialty and the
      // school. Of the values 0 to 9 only 9 means no work, so nine in ten spouses have a job.
      int work = random().range(0, 10) < 9 ? 1 : 0;
      auto school = cfg().GetSchoolID(edu);
      std::vector<int> stats = {cfg().GetRoleIntelligence(RoleChild::Mate),
                                cfg().GetRoleCharm(RoleChild::Mate), cfg().GetRoleHealth(RoleChild::Mate),
                                cfg().GetRoleHappy(RoleChild::Mate)};
      int prof = cfg().GetRoleProficiency(RoleChild::Mate, year, edu, work);
      int level = prof < 20 ? 0 : prof / 20;
      int econ = cfg().GetRoleEconomy(RoleChild::Mate, prof, work, occ);
      // A working spouse above level 0 gets the amount for that level from the occupation row on
      // top: proficiency 45 is level 2 and adds entry 2 of the row's list, which is kept as text.
      // If the row is missing or its list too short, the economy stays as looked up.
      if (work == 1 && level > 0) {
        const GameOccupation* row = cfg().GetGameOccupation(occ);
        if (row && static_cast<size_t>(level) < row->RoleProficiency.size())
          econ += std::stoi(row->RoleProficiency[static_cast<size_t>(level)]);
      }

      SCOPED_TRACE(testing::Message() << "partner " << partnerAge << " seed " << seed);
      // The spouse is written into the node that was passed in, and the same pointer comes back.
      ASSERT_EQ(same, member);
      ASSERT_TRUE(member->familyData->mateData);
      EXPECT_EQ(member->familyData->RoleMate, 1);
      const MateData& m = *member->familyData->mateData;
      EXPECT_EQ(m.Name, name);
      EXPECT_EQ(m.RoleIcon, icon);
      EXPECT_EQ(m.RoleSex, otherSex);
      EXPECT_EQ(m.RoleYear, year);
      EXPECT_EQ(m.RoleOccupation, occ);
      EXPECT_EQ(m.RoleEducational, edu);
      EXPECT_EQ(m.RoleWork, work);
      EXPECT_EQ(Vec(m.RoleSchoolID), std::vector<int>(school.begin(), school.end()));
      EXPECT_EQ(std::vector<int>({m.RoleIntelligence, m.RoleCharm, m.RoleHealth, m.RoleHappy}), stats);
      EXPECT_EQ(m.RoleProficiency, prof);
      EXPECT_EQ(m.RoleProficiencyID, level);
      EXPECT_EQ(m.RoleEconomy, econ);
      // A new spouse starts with 0 here, where the founder has 1.
      EXPECT_EQ(m.RoleCreater, 0);
    }
  }
}

TEST_F(NewFamilyTest, RandomEventDaysUnderPlannedDraws) {
  // Only the year of this date reaches the entries; their month and day are drawn.
  prefs().SetResertRoleFamilyTime(20050314);
  random().planInt(3);                        // three days
  // The day is drawn before the month's position, and a month that was taken leaves the list.
  // After December and February the months left are 1 and 3 to 11, so position 9 is November.
  // January sits at position 0, which is why the positions start at 1.
  random().planInt(5), random().planInt(11);  // 5th, position 11 of 12 -> December
  random().planInt(27), random().planInt(1);  // 27th, position 1 of 11 -> February
  random().planInt(1), random().planInt(9);   // 1st, position 9 of 10 -> November
  auto days = prefs().GetRandEventDayList();
  std::vector<int> ymd;
  for (auto& d : days) {
    ymd.push_back(d->EventYMD);
    EXPECT_EQ(d->RoleID, 0);
    EXPECT_EQ(d->EventID, 0);
    EXPECT_FALSE(d->BGUDing);
    EXPECT_TRUE(d->RoleList.writesNull());
  }
  // The entries stay in the order they were drawn and are not sorted by date.
  EXPECT_EQ(ymd, (std::vector<int>{20051205, 20050227, 20051101}));

  // The position is drawn over the months left: 11 no longer fits the second draw.
  random().planInt(2);
  random().planInt(1), random().planInt(11);
  // The first pair took December, so 11 months remain and the highest position is 10.
  random().planInt(1), random().planInt(11);
  EXPECT_THROW(prefs().GetRandEventDayList(), eng::PlannedDrawError);
  // The failed call may leave planned values behind; they must not reach a later draw.
  random().clearPlan();
}

TEST_F(NewFamilyTest, RandomEventDaysNeverInJanuaryNeverTwiceInAMonth) {
  prefs().SetResertRoleFamilyTime(19990101);
  // Collects the list sizes that occur; the comparison at the end demands that both 2 and 3 turn
  // up and no other size does.
  std::set<size_t> counts;
  for (uint64_t seed = 1; seed <= 2000; ++seed) {
    random().setSeed(seed);
    auto days = prefs().GetRandEventDayList();
    counts.insert(days.size());
    std::set<int> months;
    for (auto& d : days) {
      // Dates are packed as year, month, day: 20051205 / 100 % 100 gives 12 and 20051205 % 100
      // gives 5.
      int month = d->EventYMD / 100 % 100, day = d->EventYMD % 100;
      ASSERT_EQ(d->EventYMD / 10000, 1999);
      ASSERT_GE(month, 2) << "seed " << seed;
      ASSERT_LE(month, 12);
      ASSERT_GE(day, 1);
      // A day up to 27 exists in every month, so the drawn date is valid in February too.
      ASSERT_LE(day, 27);
      // The insert reports false when the month is already in the set, which is how a repeated
      // month fails.
      ASSERT_TRUE(months.insert(month).second) << "seed " << seed;
    }
  }
  EXPECT_EQ(counts, (std::set<size_t>{2, 3}));
}

TEST_F(NewFamilyTest, ThePanelStartsANewGameKeepingHeartsAndName) {
  engine().prefs().setInt("ysxy", 1);
  // The main panel must be running unpaused first, or the pause checked after Show would prove
  // nothing.
  stepUntil([&] { return active("uiMain") && !MainSystem::Instance().isPaused; }, 900);
  // Values that can be told from those of a new game: the hearts and the name must survive the
  // start, while the gold must give way to the configured first amount.
  prefs().SetResertRoleFamilyLove(17);
  prefs().SetResertRoleFamilyName("林");
  prefs().SetResertRoleFamilyGold(123456);

  CreaterFamilySystem::Instance().Show();
  step(15);
  ASSERT_TRUE(active("uiCreaterFamily"));
  EXPECT_TRUE(MainSystem::Instance().isPaused);
  // The boy is chosen when the panel opens. The chosen button shows the text of one language key
  // and the other button that of a second, so a tap has to change both labels.
  EXPECT_EQ(label("uiCreaterFamily/roleback/btnBoy/txtBoy"), cfg().GetLanguageStr("shiyongzhong"));
  ASSERT_TRUE(tap("uiCreaterFamily/roleback/btnGirl"));
  EXPECT_EQ(CreaterFamilySystem::Instance().view()->mRoleSex, 1);
  EXPECT_EQ(label("uiCreaterFamily/roleback/btnGirl/txtGirl"), cfg().GetLanguageStr("shiyongzhong"));
  EXPECT_EQ(label("uiCreaterFamily/roleback/btnBoy/txtBoy"), cfg().GetLanguageStr("shiyong"));

  ASSERT_TRUE(tap("uiCreaterFamily/roleback/btnStart"));
  auto save = prefs().roleSaveData;
  const FamilyData& founder = *save->roleTreeNode->familyData;
  EXPECT_EQ(founder.RoleSex, 1);
  EXPECT_EQ(save->roleTreeNode->BRoot, 1);
  EXPECT_EQ(prefs().ResertRoleFamilyGold(), cfg().GetFamilyRoleFirstGold());
  EXPECT_EQ(prefs().ResertRoleFamilyTime(), cfg().GetFamilyRoleFirstTime());
  EXPECT_EQ(MainSystem::Instance().Timeyear, cfg().GetFamilyRoleFirstTime() / 10000);
  // It is enough that one house lists the founder, so the results are joined over all houses.
  bool housed = false;
  for (auto& h : save->hoseDatas)
    housed |= std::find(h->mRoleID.begin(), h->mRoleID.end(), founder.RoleID) != h->mRoleID.end();
  EXPECT_TRUE(housed);
  EXPECT_EQ(prefs().ResertRoleFamilyLove(), 17);
  EXPECT_EQ(prefs().ResertRoleFamilyName(), "林");
  EXPECT_TRUE(log().contains("  ResertRoleFirstGame : " + std::to_string(cfg().GetFamilyRoleFirstGold())));
  // The queue holds the new year's days only.
  auto& queue = EventCenter::Instance();
  // The queue and the save must hold equally many entries; anything left from the old family would
  // make the queue longer.
  EXPECT_EQ(queue.triggerEventDatas.size(), save->triggerEventDatas.size());
  EXPECT_TRUE(queue._GuDingEvent.empty());
  // Written at once.
  std::ifstream in(dataDir() / "roletreedata1.json");
  std::stringstream text;
  text << in.rdbuf();
  auto written = ReadSaveJson(text.str());
  EXPECT_EQ(written->roleTreeNode->familyData->RoleSex, 1);
  // The id has to be given before the file is written, or the founder would be stored with 0.
  EXPECT_NE(written->roleTreeNode->familyData->RoleID, 0);

  step(30);
  // The founder's id was counted while the old founder's node was still
  // registered; the next person made must not get it again.
  EXPECT_EQ(founder.RoleID, FamilyMgr::FirstRoleID + 1);
  // After these steps the old founder's node is gone from the registry and only the new one is
  // left.
  ASSERT_EQ(FamilyMgr::Instance()._DicFamily.size(), 1u);
  EXPECT_NE(prefs().CreaterEmptyFamily()->familyData->RoleID, founder.RoleID);
  EXPECT_FALSE(active("uiCreaterFamily"));
  EXPECT_TRUE(active("uiMain"));
  // The closed panel has gone back to its first state, so the girl chosen last time does not stay
  // marked.
  EXPECT_EQ(label("uiCreaterFamily/roleback/btnGirl/txtGirl"), cfg().GetLanguageStr("shiyong"));

  // A later start without a save founds with a boy again.
  shutdown();
  // Removed only after the shutdown, so that no write by the running game can bring the file back
  // before the next start looks for it.
  std::filesystem::remove(dataDir() / "roletreedata1.json");
  start();
  EXPECT_EQ(prefs().roleSaveData->roleTreeNode->familyData->RoleSex, 0);
}

}  // namespace
}  // namespace hl::test
