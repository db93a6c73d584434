// The storage service on a booted game: the start-up load and its queue rebuild,
// the hand-over to the panels, the key-value rules, portraits, and what happens
// to saves that are damaged, empty or missing.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/panels/PanelManager.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/model/SaveJson.h"
#include "game/ui/save/SaveNoticeSystem.h"
#include "tests/support/GameFixture.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;

// Boots the whole game on a data folder prepared by the test, then compares memory, files,
// key-value store and screens. Most tests follow one path: WriteFile puts saves in place, start()
// or startThroughLoading() boots, and ReadFile is held against what WriteSaveJson makes of the
// record in memory. Files are read and written in binary, so these comparisons are byte for byte.
// ReadFile gives an empty string for a file that does not exist, so tests for empty files check
// separately that the file is there. Tests that boot more than once call shutdown() before they
// touch the folder again.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces any earlier content. The stream closes on return, so a start() that follows finds the
// complete text, and binary mode keeps line ends as given.
void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

std::string Fixture(const std::string& name) {
  return ReadFile(fs::path(HEARTHLINE_SOURCE_DIR) / "tests/fixtures/saves" / name);
}

// Files in the data folder whose name starts with `prefix`.
std::vector<std::string> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    // rfind with position 0 can match only at the start of the name, which makes it a prefix test.
    if (n.rfind(prefix, 0) == 0) out.push_back(n);
  }
  // Directory order is unspecified. Sorted, a name comes before the same name with a suffix, which
  // the tests that index kept[0] and kept[1] rely on.
  std::sort(out.begin(), out.end());
  return out;
}

class SaveStoreTest : public GameFixture {
 protected:
  // The game's own storage service. engine().prefs() is the raw key-value store beneath it, and
  // tests use the one to check the other.
  PlayerPrefsMgr& prefs() { return PlayerPrefsMgr::Instance(); }
  fs::path file(const std::string& name) { return dataDir() / name; }
  // Through the loading screen to whatever screen comes first.
  void startThroughLoading() {
    start();
    engine().prefs().setInt("ysxy", 1);
    stepUntil(
        [&] {
          // Either first screen will do: uiMain when there is a family to play, uiCreaterFamily
          // when there is none. Callers then check which one came.
          return PanelManager::Instance().initDone && !active("uiLoading") &&
                 (active("uiMain") || active("uiCreaterFamily"));
        },
        900);
    step(2);
  }
  // Everything the queue holds, dated and fixed entries alike.
  std::vector<std::shared_ptr<TriggerEventData>> queued() {
    EventCenter& q = EventCenter::Instance();
    // This copies the list, so appending below leaves the real queue alone. The elements are
    // shared pointers, so they can still be compared by identity with those of the save.
    auto all = q.triggerEventDatas;
    all.insert(all.end(), q._GuDingEvent.begin(), q._GuDingEvent.end());
    return all;
  }
};

// ------------------------------------------------------------ first start

TEST_F(SaveStoreTest, FirstStartMakesAFamilyWritesBothFilesAndSetsTheFirstGameKeys) {
  start();
  auto& cfg = LoadGameCfg::Instance();
  auto save = prefs().roleSaveData;
  ASSERT_TRUE(save);
  auto& founder = *save->roleTreeNode->familyData;
  EXPECT_EQ(founder.RoleID, 10000001);
  EXPECT_EQ(founder.RoleSex, 0);
  EXPECT_EQ(save->roleTreeNode->BRoot, 1);
  // Compares pointers: the family manager works on the tree inside the save record, so changes
  // made through it are what the next save writes.
  EXPECT_EQ(FamilyMgr::Instance().roleData, save->roleTreeNode);
  // The start time is a date written as one number, year first. Dividing 19930412 by 10000, for
  // example, leaves 1993.
  EXPECT_EQ(save->NowYear, cfg.GetFamilyRoleFirstTime() / 10000);
  // The year lies 15 to 29 years ahead, both included: for 2000 that is 2015 to 2029.
  EXPECT_GE(save->triggerYear, save->NowYear + 15);
  EXPECT_LT(save->triggerYear, save->NowYear + 30);
  EXPECT_EQ(save->hoseDatas.size(), cfg.GetFreeUnit().size());
  ASSERT_GE(save->triggerEventDatas.size(), 2u);
  // The queue holds the very records of the save.
  auto inQueue = queued();
  EXPECT_EQ(inQueue.size(), save->triggerEventDatas.size());
  for (auto& e : save->triggerEventDatas) {
    // RoleID 0 marks an entry that belongs to nobody, so it is queued without looking up a family
    // member.
    EXPECT_EQ(e->RoleID, 0);
    // std::find compares the pointers here, so an equal copy would not pass. An event changed
    // through the queue is thereby changed in the save.
    EXPECT_NE(std::find(inQueue.begin(), inQueue.end(), e), inQueue.end());
  }

  eng::Prefs& kv = engine().prefs();
  EXPECT_EQ(kv.getInt("RoleFirstGame"), 1);
  EXPECT_EQ(kv.getInt("RoleSettingMusic"), 1);
  EXPECT_EQ(kv.getInt("RoleSettingAudio"), 1);
  // Per-slot keys end in the slot number, which is 1 here.
  EXPECT_EQ(kv.getInt("RoleFamilyLove_1"), cfg.GetFamilyRoleFirstLove());
  EXPECT_EQ(kv.getInt("RoleFamilyGold_1"), cfg.GetFamilyRoleFirstGold());
  EXPECT_EQ(kv.getInt("RoleFamilyTime_1"), cfg.GetFamilyRoleFirstTime());
  EXPECT_TRUE(log().contains("  CreateInitFamily 1: "));

  // Holds only if the file was written after the last change that the first start makes to the
  // record.
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), WriteSaveJson(*save));
  ASSERT_TRUE(prefs().roleSaveAcheve);
  // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
  ASSERT_EQ(prefs().roleSaveAcheve->acheveDatas.size(), cfg.gameAcheve.datas.size());
  for (size_t i = 0; i < cfg.gameAcheve.datas.size(); ++i) {
    EXPECT_EQ(prefs().roleSaveAcheve->acheveDatas[i]->AcheveID, cfg.gameAcheve.datas[i].ID);  // table order
    EXPECT_EQ(prefs().roleSaveAcheve->acheveDatas[i]->AcheveNum, 0);
  }
  EXPECT_EQ(prefs().roleSaveAcheve->BuildBaby, 0);
  EXPECT_EQ(ReadFile(file("roleacheve.json")), WriteAcheveJson(*prefs().roleSaveAcheve));
}

TEST_F(SaveStoreTest, ALaterStartWithoutASaveKeepsTheHearts) {
  start();
  // 42 stands in the key-value store, not in the save file, so it can outlive the removal of the
  // save below.
  prefs().SetResertRoleFamilyLove(42);
  shutdown();
  // Removed while no game is running, so nothing can write it again before the next start.
  fs::remove(file("roletreedata1.json"));
  start();
  // The 2 tells this path from a first start, which logs 1: a family is made, but the stored
  // hearts are not set back to their first value.
  EXPECT_TRUE(log().contains("  CreateInitFamily 2: "));
  EXPECT_EQ(prefs().ResertRoleFamilyLove(), 42);
  EXPECT_TRUE(prefs().roleSaveData);
}

// ------------------------------------------------------------ loading a save

TEST_F(SaveStoreTest, LoadRebuildsTheQueueDroppingEntriesOfTheDead) {
  std::string text = Fixture("chinese_family.json");
  WriteFile(file("roletreedata1.json"), text);
  WriteFile(file("roleacheve.json"), Fixture("acheve.json"));
  start();
  auto save = prefs().roleSaveData;
  ASSERT_TRUE(save);
  EXPECT_EQ(FamilyMgr::Instance().roleData, save->roleTreeNode);
  // The fixture queues a draw slot, the dead daughter's promotion, the son's
  // event, a family-wide loan entry (nobody's) and the son's wife's graduation.
  std::vector<int> saved, inQueue;
  // The saved ids keep their order, since the rebuild must not reorder the save. The queue's ids
  // are sorted further down because queued() lists dated entries before fixed ones.
  for (auto& e : save->triggerEventDatas) saved.push_back(e->EventID);
  for (auto& e : queued()) inQueue.push_back(e->EventID);
  // Five entries went in. The second, the dead daughter's, is gone from the save too and not
  // merely left out of the queue.
  EXPECT_EQ(saved, (std::vector<int>{0, 10043, 10131, 10007}));
  std::sort(inQueue.begin(), inQueue.end());
  EXPECT_EQ(inQueue, (std::vector<int>{0, 10007, 10043, 10131}));

  // The file is written back at once without the dropped entry; the old one is the backup.
  auto expected = ReadSaveJson(text);
  // Index 1 is that same entry. Taking it out of a fresh reading gives the exact text the game
  // should have written, with all else untouched.
  expected->triggerEventDatas.erase(expected->triggerEventDatas.begin() + 1);
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), WriteSaveJson(*expected));
  EXPECT_EQ(ReadFile(file("roletreedata1.json.bak")), text);
  EXPECT_EQ(ReadFile(file("roleacheve.json")), Fixture("acheve.json"));
  EXPECT_EQ(prefs().roleSaveAcheve->BuildBaby, 7);
}

TEST_F(SaveStoreTest, AnEntryOfSomeoneNotInTheTreeIsKeptButNotQueued) {
  WriteFile(file("roletreedata1.json"),
            R"({"roleTreeNode":{"BRoot":1,"familyData":{"RoleID":10000001,"RoleMate":0}},)"
            R"("triggerEventDatas":[{"RoleID":10000099,"EventID":5},{"RoleID":10000001,"EventID":6}]})");
  start();
  // Unlike an entry of a dead member, one whose RoleID 10000099 matches nobody in the tree stays
  // in the save. Only the queue leaves it out.
  ASSERT_EQ(prefs().roleSaveData->triggerEventDatas.size(), 2u);
  auto inQueue = queued();
  ASSERT_EQ(inQueue.size(), 1u);
  EXPECT_EQ(inQueue[0]->EventID, 6);
}

TEST_F(SaveStoreTest, ASaveWhoseQueueStartsWithAFixedEventComesBackUnchanged) {
  std::string text =
      R"({"roleTreeNode":{"BRoot":1,"JsonParent":null,"familyData":{"RoleCreater":1,"RoleID":10000001,)"
      R"("Name":"A","RoleIcon":1,"RoleSex":0,"RoleYear":30,"RoleDead":0,"RoleOccupation":0,"RoleEducational":0,)"
      R"("RoleWork":0,"RoleEntrepreneur":0,"RoleSchoolID":[0,0,0,0],"RoleEvenID":[],"EventRoleID":[],)"
      R"("RoleIntelligence":1,"RoleCharm":1,"RoleHealth":1,"RoleHappy":1,"RoleProficiency":0,)"
      R"("RoleProficiencyID":0,"RolePet":0,"PetYear":0,"RolePetDead":0,"RoleRewardMoney":0,"RoleEconomy":0,)"
      R"("RoleMate":0,"roleLogData":[],"mateData":null},"Children":[]},"hoseDatas":[],"NowYear":2000,)"
      R"("RunEventID":0,"OldYearDead":0,"YearEventRole":[],"triggerEventDatas":[{"RoleID":10000001,)"
      R"("EventID":10138,"EventYMD":20000101,"BGUDing":true,"RoleList":[10000001]},{"RoleID":0,"EventID":0,)"
      R"("EventYMD":20000512,"BGUDing":false,"RoleList":null}],"loanMoney":{"LoanTIme":0,"LoanGold":0,)"
      R"("LoadMonth":0,"MonthGold":0,"PopUpGold":0},"loveEvent":[],"triggerYear":2020})";
  // Makes sure the text is already in the writer's own form. Otherwise the comparison after the
  // start could fail over spelling and say nothing about loading.
  ASSERT_EQ(WriteSaveJson(*ReadSaveJson(text)), text);
  WriteFile(file("roletreedata1.json"), text);
  start();
  // The fixed event stands before the dated one in the file, while the queue holds the two kinds
  // in separate lists. The save's order must therefore not be rebuilt from the queue.
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), text);
  EXPECT_EQ(queued().size(), 2u);
}

TEST_F(SaveStoreTest, PanelsAreBoundOnceBothRecordsExistAfterFourTenthsOfASecond) {
  start();
  PanelManager& pm = PanelManager::Instance();
  // Eleven frames of a thirtieth of a second are 0.37 s, just short of the 0.4 s delay. The two
  // further frames make 0.43 s, just past it.
  step(11);  // 0.37 s
  EXPECT_FALSE(pm.initDone);
  step(2);
  EXPECT_TRUE(pm.initDone);
}

// ------------------------------------------------------------ damaged, empty and missing

TEST_F(SaveStoreTest, AnEmptyOrDamagedSaveWithAReadableBackupIsRestoredFromIt) {
  // Each text leaves nothing to play, for a different reason: no record at all, broken JSON, a
  // value of the wrong kind, or a readable record without a founder. With a good backup they all
  // take the same way out.
  const char* bad[] = {
      "",
      "null",
      R"({"roleTreeNode":{"BRoot":1,"familyData":{"RoleID":100)",  // cut off mid-write
      R"({"roleTreeNode":{"familyData":{"RoleID":"10000001"}}})",  // not the record
      "{}",                                                        // no family in it
      R"({"roleTreeNode":{"BRoot":1,"Children":[]},"NowYear":2000})",  // no founder
  };
  const std::string good = Fixture("small_family.json");
  const auto founder = ReadSaveJson(good)->roleTreeNode->familyData;
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Clears the settings store along with the saves, so each round starts from nothing. The
    // folder itself goes too and has to be made again, because opening a file for writing does not
    // create its folder.
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    WriteFile(file("roletreedata1.json"), text);
    WriteFile(file("roletreedata1.json.bak"), good);
    startThroughLoading();

    ASSERT_TRUE(prefs().roleSaveData);
    EXPECT_EQ(prefs().roleSaveData->roleTreeNode->familyData->RoleID, founder->RoleID);
    // Only the founder's name is compared, so the check does not depend on whether loading wrote
    // the restored file again in the writer's form.
    EXPECT_EQ(ReadSaveJson(ReadFile(file("roletreedata1.json")))->roleTreeNode->familyData->Name, founder->Name);
    // The backup must still be the good copy. Had the damaged file been rotated into its place,
    // the only readable save would be lost.
    EXPECT_EQ(ReadSaveJson(ReadFile(file("roletreedata1.json.bak")))->roleTreeNode->familyData->Name,
              founder->Name);
    auto kept = FilesStartingWith(dataDir(), "roletreedata1.json.damaged-");
    // The count matters for the empty text in particular: ReadFile would return the same empty
    // string if no file had been kept.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(file(kept[0])), text);
    EXPECT_TRUE(active("uiMain"));
    EXPECT_FALSE(active("uiCreaterFamily"));
    ASSERT_TRUE(active("uiSaveNotice"));
    // The notice has to give the full path, not just the file name, so the player can find the
    // kept file. The same goes for the backup below.
    EXPECT_NE(SaveNoticeSystem::Instance().message().find(file(kept[0]).string()), std::string::npos);
    EXPECT_NE(SaveNoticeSystem::Instance().message().find(file("roletreedata1.json.bak").string()),
              std::string::npos);
    shutdown();
  }
}

// Both records' files get the same guard: a file that is missing, empty or cut
// off beside a good backup comes back from the backup, the backup stays the good
// copy, and a bad file is kept aside rather than lost.
TEST_F(SaveStoreTest, AMissingEmptyOrCutOffFileBesideAGoodBackupComesBackFromIt) {
  const std::string family = Fixture("small_family.json");
  const std::string acheve = Fixture("acheve.json");
  const auto founder = ReadSaveJson(family)->roleTreeNode->familyData;
  const int babies = ReadAcheveJson(acheve)->BuildBaby;
  ASSERT_GT(babies, 0);
  struct Case {
    const char* what;
    const char* file;
    std::optional<std::string> text;  // none: the file is missing
  } cases[] = {
      {"missing save", "roletreedata1.json", std::nullopt},
      {"empty save", "roletreedata1.json", ""},
      {"missing achievements", "roleacheve.json", std::nullopt},
      {"empty achievements", "roleacheve.json", ""},
      {"cut-off achievements", "roleacheve.json", acheve.substr(0, acheve.size() / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    for (const auto& [name, text] : {std::pair{"roletreedata1.json", family}, std::pair{"roleacheve.json", acheve}}) {
      WriteFile(file(name), text);
      WriteFile(file(std::string(name) + ".bak"), text);
    }
    fs::remove(file(c.file));
    if (c.text) WriteFile(file(c.file), *c.text);
    const std::string good = ReadFile(file(std::string(c.file) + ".bak"));
    startThroughLoading();

    ASSERT_TRUE(prefs().roleSaveData);
    EXPECT_EQ(prefs().roleSaveData->roleTreeNode->familyData->Name, founder->Name);
    ASSERT_TRUE(prefs().roleSaveAcheve);
    EXPECT_EQ(prefs().roleSaveAcheve->BuildBaby, babies);
    EXPECT_EQ(ReadFile(file(c.file)), good);
    EXPECT_EQ(ReadFile(file(std::string(c.file) + ".bak")), good);
    auto kept = FilesStartingWith(dataDir(), std::string(c.file) + ".damaged-");
    ASSERT_EQ(kept.size(), c.text ? 1u : 0u);
    if (c.text) {
      EXPECT_EQ(ReadFile(file(kept[0])), *c.text);
    }
    EXPECT_TRUE(active("uiMain"));
    ASSERT_TRUE(active("uiSaveNotice"));
    EXPECT_NE(SaveNoticeSystem::Instance().message().find(file(std::string(c.file) + ".bak").string()),
              std::string::npos)
        << SaveNoticeSystem::Instance().message();
    // The next real change keeps the restored copy as its backup.
    prefs().roleSaveAcheve->BuildBaby += 1;
    prefs().roleSaveData->NowYear += 1;
    ASSERT_TRUE(prefs().SaveAcheveJsonToFile());
    ASSERT_TRUE(prefs().SaveTreeJsonToFile());
    EXPECT_EQ(ReadFile(file(std::string(c.file) + ".bak")), good);
    shutdown();
  }
}

// A restore on a full disk: the restored copy cannot be written, so the bad file
// stays where it is and the backup keeps the family; once there is room again the
// next save replaces the bad file without making it the backup.
TEST_F(SaveStoreTest, ARestoreThatCannotBeWrittenMovesNothingAndLosesNothing) {
  const std::string good = Fixture("small_family.json");
  const std::string torn = good.substr(0, good.size() / 3);
  WriteFile(file("roletreedata1.json"), torn);
  WriteFile(file("roletreedata1.json.bak"), good);
  start({}, [](eng::Engine& e) { e.data().failWritesWith(ENOSPC, 1000); });
  engine().prefs().setInt("ysxy", 1);
  stepUntil([&] { return active("uiMain") && active("uiSaveNotice"); }, 900);
  ASSERT_TRUE(prefs().roleSaveData);
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), torn);
  EXPECT_EQ(ReadFile(file("roletreedata1.json.bak")), good);
  EXPECT_TRUE(FilesStartingWith(dataDir(), "roletreedata1.json.damaged").empty());
  EXPECT_NE(SaveNoticeSystem::Instance().message().find("No space left on device"), std::string::npos)
      << SaveNoticeSystem::Instance().message();

  engine().data().failWritesWith(0, 0);
  prefs().roleSaveData->NowYear += 1;
  ASSERT_TRUE(prefs().FlushDueSave() && prefs().SaveTreeJsonToFile());
  step(1);
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), WriteSaveJson(*prefs().roleSaveData));
  EXPECT_EQ(ReadFile(file("roletreedata1.json.bak")), good);
}

// Settings started afresh (a new device, a store kept aside) under an existing
// family: the calendar goes on from the family's year, not from year 0.
TEST_F(SaveStoreTest, ASaveWithoutItsDateInTheSettingsKeepsItsYear) {
  WriteFile(file("roletreedata1.json"), Fixture("small_family.json"));
  const int year = ReadSaveJson(Fixture("small_family.json"))->NowYear;
  startToMain();
  ASSERT_TRUE(active("uiMain"));
  EXPECT_EQ(MainSystem::Instance().Timeyear, year);
  EXPECT_EQ(prefs().ResertRoleFamilyTime() / 10000, year);
  step(60);
  EXPECT_EQ(prefs().roleSaveData->NowYear, year);
  EXPECT_EQ(ReadSaveJson(ReadFile(file("roletreedata1.json")))->NowYear, year);
}

TEST_F(SaveStoreTest, ADamagedSaveWithoutAUsableCopyIsKeptThePlayerIsToldAndANewFamilyFollows) {
  const char* damaged[] = {
      R"({"roleTreeNode":{"BRoot":1,"familyData":{"RoleID":100)",  // cut off mid-write
      R"({"roleTreeNode":{"familyData":{"RoleID":"10000001"}}})",  // not the record
      R"({"roleTreeNode":null,"NowYear":2000})",                   // nothing to play
  };
  // The first 200 bytes of a good save end in the middle of the record, so the backup cannot be
  // parsed either.
  const std::string badCopy = Fixture("small_family.json").substr(0, 200);
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    WriteFile(file("roletreedata1.json"), text);
    WriteFile(file("roletreedata1.json.bak"), badCopy);  // cut off as well
    startThroughLoading();

    auto kept = FilesStartingWith(dataDir(), "roletreedata1.json.damaged-");
    ASSERT_EQ(kept.size(), 2u);
    // The save and its backup are kept under one common name, the backup with .bak added, so they
    // can be told to belong together. It also fixes which is kept[0].
    EXPECT_EQ(kept[1], kept[0] + ".bak");
    EXPECT_EQ(ReadFile(file(kept[0])), text);  // nothing lost
    EXPECT_EQ(ReadFile(file(kept[1])), badCopy);
    // The damaged file is moved away, not copied. Left in place, it would be read as damaged again
    // at the next start.
    EXPECT_FALSE(fs::exists(file("roletreedata1.json")));
    EXPECT_TRUE(log().contains(eng::LogLevel::Error, "roletreedata1.json could not be read"));
    // No record exists until the player starts a family from the panel.
    EXPECT_FALSE(prefs().roleSaveData);

    EXPECT_TRUE(active("uiCreaterFamily"));
    ASSERT_TRUE(active("uiSaveNotice"));
    EXPECT_NE(SaveNoticeSystem::Instance().message().find(kept[0]), std::string::npos);
    EXPECT_TRUE(tap("uiSaveNotice/roleback/btnConfirm"));
    step(30);
    EXPECT_FALSE(active("uiSaveNotice"));

    // The new family is written beside the kept file.
    ASSERT_TRUE(tap("uiCreaterFamily/roleback/btnStart"));
    step(30);
    ASSERT_TRUE(prefs().roleSaveData);
    // Read from disk rather than memory, which shows that starting the family also saved it.
    auto written = ReadSaveJson(ReadFile(file("roletreedata1.json")));
    EXPECT_EQ(written->roleTreeNode->familyData->RoleID,
              prefs().roleSaveData->roleTreeNode->familyData->RoleID);
    EXPECT_EQ(written->roleTreeNode->familyData->Name, prefs().roleSaveData->roleTreeNode->familyData->Name);
    // A second save of the new family touches neither kept file.
    ASSERT_TRUE(prefs().SaveTreeJsonToFile());
    // The second save has an earlier file to turn into a backup. That backup must go to
    // roletreedata1.json.bak and never onto a kept copy.
    EXPECT_EQ(ReadFile(file(kept[0])), text);
    EXPECT_EQ(ReadFile(file(kept[1])), badCopy);
    shutdown();
    // Without this, the error line logged in this round would satisfy the log check of the next
    // round.
    log().clear();
  }
}

TEST_F(SaveStoreTest, ADamagedAchievementsFileIsKeptAndAFreshRecordStarts) {
  // A normal start and shutdown first leaves a good save on disk, so the achievements file is the
  // only damaged one.
  start();
  shutdown();
  // BuildBaby must be a number, so the text is valid JSON but not the record.
  WriteFile(file("roleacheve.json"), R"({"BuildBaby":"many"})");
  startThroughLoading();
  auto kept = FilesStartingWith(dataDir(), "roleacheve.json.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(file(kept[0])), R"({"BuildBaby":"many"})");
  ASSERT_TRUE(prefs().roleSaveAcheve);
  // The count starts again from zero, and the fresh record is already on disk under the usual
  // name.
  EXPECT_EQ(prefs().roleSaveAcheve->BuildBaby, 0);
  EXPECT_EQ(ReadFile(file("roleacheve.json")), WriteAcheveJson(*prefs().roleSaveAcheve));
  EXPECT_TRUE(active("uiMain"));  // the save itself was fine
  EXPECT_TRUE(active("uiSaveNotice"));
  EXPECT_NE(SaveNoticeSystem::Instance().message().find(kept[0]), std::string::npos);
}

TEST_F(SaveStoreTest, AnEmptyOrNullSaveLeadsToTheNewFamilyPanelWithoutANotice) {
  // Both texts mean that no record was ever stored, which is no damage: nothing is put aside and
  // there is nothing to tell. With a readable backup beside them the same texts lead to a restore,
  // as tested above.
  for (const char* text : {"", "null"}) {
    SCOPED_TRACE(text);
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    WriteFile(file("roletreedata1.json"), text);
    WriteFile(file("roleacheve.json"), "null");
    startThroughLoading();
    EXPECT_FALSE(prefs().roleSaveData);
    ASSERT_TRUE(prefs().roleSaveAcheve);  // made anew
    EXPECT_TRUE(PanelManager::Instance().initDone);
    EXPECT_TRUE(active("uiCreaterFamily"));
    EXPECT_FALSE(active("uiSaveNotice"));
    // This prefix also covers a kept backup, whose name only adds .bak at the end.
    EXPECT_TRUE(FilesStartingWith(dataDir(), "roletreedata1.json.damaged").empty());
    EXPECT_EQ(ReadFile(file("roletreedata1.json")), text);  // never overwritten with "null"
    shutdown();
  }
}

// Loading writes nothing back when nothing changed, so the backup stays a real
// older copy rather than a second copy of the current file.
TEST_F(SaveStoreTest, AStartThatChangesNothingLeavesBothFilesAndTheirBackups) {
  auto current = ReadSaveJson(Fixture("small_family.json"));
  // Both texts come from the writer, so what loading would write equals what is on disk. They
  // differ by one year, which tells the backup from the current file.
  std::string older = WriteSaveJson(*current);
  current->NowYear += 1;
  std::string text = WriteSaveJson(*current);
  WriteFile(file("roletreedata1.json"), text);
  WriteFile(file("roletreedata1.json.bak"), older);
  WriteFile(file("roleacheve.json"), Fixture("acheve.json"));
  // Not JSON at all, which does no harm as long as the main file is good. A needless write of the
  // achievements would replace this text and be noticed.
  WriteFile(file("roleacheve.json.bak"), "older achievements");
  start();
  ASSERT_TRUE(prefs().roleSaveData);
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), text);
  EXPECT_EQ(ReadFile(file("roletreedata1.json.bak")), older);
  EXPECT_EQ(ReadFile(file("roleacheve.json.bak")), "older achievements");

  // The first real change is written, and the file it replaces becomes the backup.
  prefs().roleSaveData->NowYear += 1;
  ASSERT_TRUE(prefs().SaveTreeJsonToFile());
  // The backup is now the text loaded at the start, one year behind the file and one ahead of
  // `older`.
  EXPECT_EQ(ReadFile(file("roletreedata1.json.bak")), text);
}

// Runs a piece of game work inside a frame, as the clock's hooks do.
class InFrame : public eng::Cloneable<InFrame, eng::Behaviour> {
 public:
  const char* typeName() const override { return "InFrame"; }
  std::function<void()> work;
  void update(float) override {
    // The job is moved out before it is called, so each assigned job runs in one update only.
    if (auto w = std::move(work)) w();
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly or
    // the next frame might run something. This also discards any job assigned while w was running.
    work = nullptr;
  }
};

// Saves asked for within one frame reach the disk once, when the frame ends,
// with the record as it is then; another slot's due save is not lost to it.
TEST_F(SaveStoreTest, SavesAskedForInOneFrameAreWrittenOnceAtItsEnd) {
  start();
  step(2);
  auto* runner = engine().world().createChild("runner")->addComponent<InFrame>();
  std::string before = ReadFile(file("roletreedata1.json"));
  std::string duringFrame;
  // Captures the test's locals by reference, so the job has to run while they are alive; the
  // step(1) below takes care of that.
  runner->work = [&] {
    for (int i = 0; i < 3; ++i) {
      prefs().roleSaveData->NowYear += 1;
      // Inside a frame, true means that the save was accepted, not that it is on disk. duringFrame
      // proves the difference.
      EXPECT_TRUE(prefs().SaveTreeJsonToFile());
    }
    duringFrame = ReadFile(file("roletreedata1.json"));
  };
  step(1);
  EXPECT_EQ(duringFrame, before) << "nothing written before the frame ends";
  // If the year was N before the frame, the file goes straight to N+3. N+1 and N+2 never reach the
  // disk.
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), WriteSaveJson(*prefs().roleSaveData));
  // Three separate writes would have left the year N+2 in the backup.
  EXPECT_EQ(ReadFile(file("roletreedata1.json.bak")), before) << "one write: the backup is the file before the frame";

  runner->work = [&] {
    prefs().SaveTreeJsonToFile();
    // The file name follows ReadSaveID, so changing it while a save is due must not redirect or
    // drop the save already asked for in slot 1.
    prefs().ReadSaveID = 2;
    prefs().SaveTreeJsonToFile();
  };
  step(1);
  EXPECT_TRUE(engine().data().exists("roletreedata1.json"));
  EXPECT_TRUE(engine().data().exists("roletreedata2.json"));
}

TEST_F(SaveStoreTest, EverySaveKeepsThePreviousFileAsBackup) {
  start();
  std::string first = ReadFile(file("roletreedata1.json"));
  prefs().roleSaveData->NowYear += 1;
  ASSERT_TRUE(prefs().SaveTreeJsonToFile());
  EXPECT_EQ(ReadFile(file("roletreedata1.json.bak")), first);
  // Outside a frame the save is written before the call returns, so the files can be checked at
  // once without a step.
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), WriteSaveJson(*prefs().roleSaveData));
  // A write that breaks off leaves the last good file in place.
  std::string good = ReadFile(file("roletreedata1.json"));
  prefs().roleSaveData->NowYear += 1;
  // Makes the next write break off after 10 bytes, as a full disk might.
  engine().data().failNextWriteAfter(10);
  EXPECT_FALSE(prefs().SaveTreeJsonToFile());
  // The call reported failure and the file still has its old content, so new text cannot be going
  // straight over the file it replaces.
  EXPECT_EQ(ReadFile(file("roletreedata1.json")), good);
}

// ------------------------------------------------------------ a data folder the game cannot use

TEST_F(SaveStoreTest, AFolderWhereAFileShouldBeStopsTheGameByPathBeforeAnythingIsWritten) {
  for (const char* name : {"prefs.sqlite3", "roletreedata1.json", "roleacheve.json"}) {
    SCOPED_TRACE(name);
    fs::remove_all(dataDir());
    // A folder takes the place of the file, so it can be neither read nor replaced as one. The
    // inner folder shows afterwards whether anything was moved or deleted.
    fs::create_directories(dataDir() / name / "inside");
    start();
    step(30);
    EXPECT_NE(game().startupError().find(file(name).string()), std::string::npos) << game().startupError();
    EXPECT_TRUE(active("uiTableError"));
    shutdown();
    // Nothing was moved and no save was written beside it.
    EXPECT_TRUE(fs::is_directory(dataDir() / name / "inside"));
    // When the save's own name is the blocked one, the folder itself matches the prefix and counts
    // as one. A backup or a kept copy beside it would make two.
    EXPECT_TRUE(FilesStartingWith(dataDir(), "roletreedata1.json").size() <= 1u);
    EXPECT_TRUE(FilesStartingWith(dataDir(), std::string(name) + ".damaged").empty());
  }
}

TEST_F(SaveStoreTest, ADamagedSettingsStoreIsKeptAsideAndThePlayerIsToldWhere) {
  // The text lacks the header that an SQLite file begins with, so it cannot be opened as a
  // database.
  WriteFile(file("prefs.sqlite3"), "not a database at all, only some text standing in its place");
  startThroughLoading();
  auto kept = FilesStartingWith(dataDir(), "prefs.sqlite3.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  // Damage, unlike a folder in the way, does not stop the game: the store is put aside and play
  // goes on.
  EXPECT_TRUE(game().startupError().empty());
  ASSERT_TRUE(active("uiSaveNotice"));
  EXPECT_NE(SaveNoticeSystem::Instance().message().find(file(kept[0]).string()), std::string::npos)
      << SaveNoticeSystem::Instance().message();
}

TEST_F(SaveStoreTest, ASaveThatCannotBeWrittenIsToldOnceNamingTheFile) {
  startThroughLoading();
  ASSERT_TRUE(active("uiMain"));
  ASSERT_FALSE(active("uiSaveNotice"));
  // A save is written only when its text changed.
  prefs().roleSaveData->NowYear += 1;
  engine().data().failNextWriteAfter(3);
  EXPECT_FALSE(prefs().SaveTreeJsonToFile());
  // Active right after the failed call, without a step in between.
  ASSERT_TRUE(active("uiSaveNotice"));
  EXPECT_NE(SaveNoticeSystem::Instance().message().find(file("roletreedata1.json").string()), std::string::npos)
      << SaveNoticeSystem::Instance().message();
  ASSERT_TRUE(tap("uiSaveNotice/roleback/btnConfirm"));
  step(30);
  // Changed again so that there is something to write; with unchanged text no write would be tried
  // and the failure set below would not be met.
  prefs().roleSaveData->NowYear += 1;
  engine().data().failNextWriteAfter(3);
  EXPECT_FALSE(prefs().SaveTreeJsonToFile());
  // The second failure is still returned to the caller, but the player is not told again.
  EXPECT_FALSE(active("uiSaveNotice"));
}

// Another program holding the settings store's lock while the game plays: no
// frame waits for it, the player is told once, and when the lock goes every kept
// change (the date, the money) reaches the disk.
TEST_F(SaveStoreTest, ABusySettingsStoreNeverStallsAFrameAndLosesNothing) {
  startToMain();
  ASSERT_TRUE(active("uiMain"));
  const int waits = engine().prefs().lockWaits();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(engine().prefs().file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs().SetResertRoleFamilyGold(4321);
  step(1);
  ASSERT_TRUE(active("uiSaveNotice"));
  EXPECT_NE(SaveNoticeSystem::Instance().message().find("prefs.sqlite3"), std::string::npos);
  EXPECT_NE(SaveNoticeSystem::Instance().message().find("in use"), std::string::npos)
      << SaveNoticeSystem::Instance().message();
  ASSERT_TRUE(tap("uiSaveNotice/roleback/btnConfirm"));
  stepUntil([&] { return !active("uiSaveNotice") && !MainSystem::Instance().isPaused; }, 120);
  const int dateBefore = prefs().ResertRoleFamilyTime();
  step(100);  // three game months: the date and the money are written at each
  EXPECT_GT(prefs().ResertRoleFamilyTime(), dateBefore);
  EXPECT_FALSE(active("uiSaveNotice")) << "told once";
  EXPECT_EQ(engine().prefs().lockWaits(), waits) << "a frame waited for the lock";
  EXPECT_GT(engine().prefs().unwritten(), 0u);

  sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
  step(1);
  EXPECT_EQ(engine().prefs().unwritten(), 0u);
  prefs().StoreRoleFamilyTime();
  const int date = prefs().ResertRoleFamilyTime(), gold = prefs().ResertRoleFamilyGold();
  shutdown();
  auto stored = [&](const char* key) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(other, "SELECT ival FROM prefs WHERE key=?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
    int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return v;
  };
  EXPECT_EQ(stored("RoleFamilyTime_1"), date);
  EXPECT_EQ(stored("RoleFamilyGold_1"), gold);
  sqlite3_close(other);
}

// ------------------------------------------------------------ key-value rules

TEST_F(SaveStoreTest, KeyValueRules) {
  start();
  PlayerPrefsMgr& p = prefs();
  eng::Prefs& kv = engine().prefs();

  // The first-game flag reads true while nothing is stored.
  kv.deleteKey("RoleFirstGame");
  EXPECT_TRUE(p.ResertRoleFirstGame());
  // The getter answers the reverse of what is stored. Setting true stores 1, after which it reads
  // false; setting false stores 0, and it would read true again, just as for an absent key.
  p.SetResertRoleFirstGame(true);
  EXPECT_EQ(kv.getInt("RoleFirstGame"), 1);
  EXPECT_FALSE(p.ResertRoleFirstGame());
  p.SetResertRoleFirstGame(false);
  EXPECT_EQ(kv.getInt("RoleFirstGame"), 0);

  // Reading a slot without a family name stores a random one.
  kv.deleteKey("RoleFamilyName_1");
  // This getter also writes: the random name is stored at once, so later reads agree with it.
  std::string name = p.ResertRoleFamilyName();
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(kv.getString("RoleFamilyName_1"), name);
  EXPECT_EQ(p.ResertRoleFamilyName(), name);
  // An empty stored name counts as no name, the same as an absent key.
  kv.setString("RoleFamilyName_1", "");
  EXPECT_FALSE(p.ResertRoleFamilyName().empty());
  p.SetResertRoleFamilyName("陈");
  EXPECT_EQ(kv.getString("RoleFamilyName_1"), "陈");

  // Slot keys follow the current slot; the per-slot readers take any slot.
  p.ReadSaveID = 3;
  // Money may go below zero, and the sign has to survive storing.
  p.SetResertRoleFamilyGold(-500);
  p.SetResertRoleFamilyTime(20300405);
  p.SetResertRoleFamilyLove(9);
  EXPECT_EQ(kv.getInt("RoleFamilyGold_3"), -500);
  EXPECT_EQ(kv.getInt("RoleFamilyTime_3"), 20300405);
  EXPECT_EQ(kv.getInt("RoleFamilyLove_3"), 9);
  EXPECT_EQ(p.SaveFileName(), "roletreedata3.json");
  kv.setInt("roleLockSaveID_3", 1);
  EXPECT_EQ(p.RestartSaveFileState(), 1);
  // Back to slot 1, so the readers below can find the values of slot 3 only through their argument
  // and not through the current slot.
  p.ReadSaveID = 1;
  EXPECT_EQ(p.GetRoleFamilGold(3), -500);
  EXPECT_EQ(p.GetRoleFamilyTime(3), 20300405);
  EXPECT_EQ(p.GetSaveFileState(3), 1);
  EXPECT_EQ(p.GetRoleFamilGold(4), 0);  // absent reads 0

  // Audio and music get opposite values, so a mix-up of the two keys would show.
  p.SetResertRoleSettingAudio(0);
  p.SetResertRoleSettingMusic(1);
  EXPECT_EQ(kv.getInt("RoleSettingAudio"), 0);
  EXPECT_EQ(kv.getInt("RoleSettingMusic"), 1);
}

// ------------------------------------------------------------ portraits

TEST(SavePortraits, PhaseOfAnAge) {
  // The ages stand on both sides of each limit. The phases begin at 0, 6, 18, 22 and 60, so 17 is
  // still phase 1 and 18 is already phase 2.
  struct {
    int age, phase;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {17, 1}, {18, 2}, {21, 2}, {22, 3}, {59, 3}, {60, 4}, {120, 4}};
  for (auto c : cases) EXPECT_EQ(PlayerPrefsMgr::GetRolePhase(c.age), c.phase) << "age " << c.age;
}

TEST_F(SaveStoreTest, PortraitsByNumberPhaseSexAndLife) {
  start();
  PlayerPrefsMgr& p = prefs();
  ASSERT_EQ(p._RoleIconSprite.size(), 5u);
  // The path is made of sex folder, number, phase plus one, and 1 for living or 2 for dead. Sex 1,
  // phase 1, number 3, living gives nv_3_2_1.
  struct {
    int sex, phase, id;
    bool living;
    const char* path;
  } cases[] = {
      {1, 1, 3, true, "touxiang/nv/nv_3_2_1"},
      {0, 0, 1, true, "touxiang/nan/nan_1_1_1"},
      {0, 4, 5, false, "touxiang/nan/nan_5_5_2"},
      {7, 3, 2, false, "touxiang/nv/nv_2_4_2"},  // any sex but 0 is a girl
  };
  for (auto& c : cases) {
    auto sprite = p.GetIconSpriteIndex(c.sex, c.phase, c.id, c.living);
    ASSERT_TRUE(sprite) << c.path;
    EXPECT_EQ(sprite->path, c.path);
  }
  // Valid numbers run from 1 to 5, and these are the nearest ones outside. Both give no sprite and
  // an error naming the number, so callers must be ready for null.
  for (int bad : {0, 6}) {
    EXPECT_FALSE(p.GetIconSpriteIndex(0, 1, bad, true));
    EXPECT_TRUE(log().contains(eng::LogLevel::Error, "角色头像 id 错误, " + std::to_string(bad)));
  }
}

TEST_F(SaveStoreTest, TheInterstitialTimerRunsOnRealTimeEveryThreeMinutes) {
  start();
  engine().time().timeScale = 0;  // a stopped game clock does not stop it
  // 180 seconds at 30 frames each, less 5, make 5395 frames or 179.8 s. The ten frames after that
  // reach 180.2 s. The margin on both sides absorbs rounding when many thirtieths of a second are
  // added up.
  for (int i = 0; i < 180 * 30 - 5; ++i) engine().step(1.0f / 30.0f);
  EXPECT_FALSE(log().contains("Timer ticked every 3 minutes!"));
  for (int i = 0; i < 10; ++i) engine().step(1.0f / 30.0f);
  EXPECT_TRUE(log().contains(eng::LogLevel::Info, "Timer ticked every 3 minutes!"));
}

}  // namespace
}  // namespace hl::test
