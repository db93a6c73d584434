/*
 * Rewrites the founder in the running save and opens the member panel on the result, once per
 * shot. The edits happen when a shot runs, not when the list is built, and nothing here puts the
 * old values back. A shot therefore has to set or clear whatever an earlier one may have left,
 * such as death, log or a place in a business. Show comes last in each, after the data is in
 * place.
 */
#include "tools/dialogshots/MemberShots.h"

#include <algorithm>

#include "game/rules/buildings/Buildings.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/family/FamilyInfoTipSystem.h"

namespace shots {

using namespace hl;

namespace {

// A reference into the live save, so writes through it change the game's own data. The save and
// its family tree must be loaded before a shot runs.
FamilyData& Founder() { return *PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode->familyData; }

// Finds the founder's entry by role id at the time of the call, so it needs the family already
// built.
void ShowFounder() { FamilyInfoTipSystem::Instance().Show(FamilyMgr::Instance()._DicFamily.find(Founder().RoleID)); }

size_t Length(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Returns a reference to an element, or to a static empty string when the list is empty. The list
// passed in must outlive the result.
const std::string& LongestOf(const std::vector<std::string>& texts) {
  static const std::string none;
  auto it = std::max_element(texts.begin(), texts.end(),
                             [](const std::string& a, const std::string& b) { return Length(a) < Length(b); });
  return it == texts.end() ? none : *it;
}

std::shared_ptr<RoleLogData> Entry(const std::string& time, const std::string& text, const std::string& detail = "") {
  auto e = std::make_shared<RoleLogData>();
  e->LogType = 1;
  e->LogTime = time;
  e->text1 = text;
  e->text2 = detail;
  return e;
}

// The school log a 32-year-old college graduate in this occupation brings.
void GraduateLog(FamilyData& f) {
  // Age and occupation are read from `f`, so they must be set before this call.
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  f.roleLogData = {};
  const GameOccupation* job = cfg.GetGameOccupation(f.RoleOccupation);
  // The first major the occupation lists, as a number; 0 when the occupation is unknown or lists
  // none. The cell must begin with a number, as std::stoi throws otherwise.
  const int major = job && !job->SpecialtyID.empty() ? std::stoi(job->SpecialtyID.front()) : 0;
  for (const SchoolLogEntry& e : cfg.GetRoleBasicsLog(f.RoleYear, {1, 2, 1, 3}, major, f.RoleOccupation))
    f.roleLogData.push_back(Entry(e.LogTime, e.text1, e.text2));
}

// The post whose name is the longest, at some level of some business slot.
bool PutInLongestPost(int roleId) {
  // Searches first and changes the save only when a named post was found; otherwise it returns
  // false and leaves the save as it was.
  const ConfigTables& t = LoadGameCfg::Instance();
  const GameHose* bestSlot = nullptr;
  int bestLevel = 0, bestPost = 0;
  size_t best = 0;
  for (const GameHose& slot : t.gameHose.datas) {
    if (slot.UnitID <= static_cast<int>(HoseUnitType::Hose)) continue;
    for (int lv = 1; lv <= 10; ++lv) {
      const GameHoseConfig* c = t.GetHomeConfigData(slot.UnitID, lv);
      // Levels are taken to follow one another, so the first one without a configuration ends the
      // search of this slot.
      if (!c) break;
      for (size_t i = 0; i < c->OccpID.size(); ++i)
        if (const GameHoseGold* g = t.GetHomeGoldData(c->OccpID[i]); g && Length(g->Occp) > best) {
          // The four values are stored together, so slot, level and post describe the same find.
          // Only a strictly longer name replaces them, and an empty name can't win against the
          // initial 0.
          best = Length(g->Occp);
          bestSlot = &slot;
          bestLevel = lv;
          bestPost = static_cast<int>(i);
        }
    }
  }
  if (!bestSlot) return false;
  auto hose = std::make_shared<HoseData>();
  // The new business refers to the slot by its row ID, whereas the configurations above are looked
  // up by UnitID; the two must not be mixed up.
  hose->mUnitID = bestSlot->ID;
  hose->mLeve = bestLevel;
  // The position in this list is the post, and 0 marks an empty one. For post 2 the list becomes
  // 0, 0, roleId.
  hose->mRoleID = std::vector<int>(static_cast<size_t>(bestPost) + 1, 0);
  hose->mRoleID[static_cast<size_t>(bestPost)] = roleId;
  PlayerPrefsMgr::Instance().roleSaveData->hoseDatas.push_back(hose);
  return true;
}

}  // namespace

std::vector<Shot> MemberShots() {
  std::vector<Shot> shots;
  // A worker with bars in all three colours, two boost buttons and a college log.
  shots.push_back({"member_worker", [] {
                     FamilyData& f = Founder();
                     f.RoleYear = 32;
                     f.RoleIntelligence = 150;
                     f.RoleCharm = 48;
                     f.RoleHealth = 20;
                     f.RoleHappy = 51;
                     f.RolePet = 1;
                     f.RoleOccupation = 10;  // a doctor, with a major
                     f.RoleWork = 1;
                     f.RoleProficiency = 47;
                     f.RoleProficiencyID = 2;
                     f.RoleEconomy = 5400;
                     // Placed after the age and occupation above, from which it derives the dates
                     // and the major.
                     GraduateLog(f);
                     ShowFounder();
                   }});
  shots.push_back({"member_dead", [] {
                     FamilyData& f = Founder();
                     f.RoleYear = 81;
                     f.RoleDead = 1;
                     f.RolePet = 2;
                     f.RoleOccupation = 0;
                     f.RoleWork = 0;
                     f.RoleEconomy = -300;
                     // Clears the entries an earlier shot may have added, so the panel shows an
                     // empty log.
                     f.roleLogData = {};
                     for (auto& h : PlayerPrefsMgr::Instance().roleSaveData->hoseDatas)
                       if (h) std::erase(h->mRoleID, f.RoleID);
                     ShowFounder();
                   }});
  shots.push_back({"member_longest", [] {
                     const ConfigTables& t = LoadGameCfg::Instance();
                     FamilyData& f = Founder();
                     // Brings the founder back to life, in case the shot of the dead member ran
                     // before.
                     f.RoleDead = 0;
                     f.Name = "Alexandrina Montgomery";
                     f.RoleYear = 45;
                     const GameOccupation* job = nullptr;
                     // The first of the longest profession names wins; `job` stays null if the
                     // table is empty, which the lines below allow for.
                     for (const GameOccupation& o : t.occuData.datas)
                       if (!job || Length(o.ProfessionName) > Length(job->ProfessionName)) job = &o;
                     if (job) f.RoleOccupation = job->Profession;
                     f.RoleWork = 1;
                     f.RoleEconomy = 123456;
                     f.roleLogData = {};
                     // One entry for each of the school ids 1 to 4 that exists, each with that
                     // school's longest name. The fourth also carries the job's longest major, so
                     // its entry has two texts to fit.
                     for (int k = 1; k <= 4; ++k)
                       if (const GameSchool* s = t.GetSchoolIDConfig(k))
                         f.roleLogData.push_back(Entry("2000-12-31", LongestOf(s->SchoolName),
                                                       k == 4 && job ? t.GetLanguageStr("rizhizhuanye", GameMgr::Instance().languageType) +
                                                                           LongestOf(job->SpecialtyName)
                                                                     : ""));
                     // The result is not needed: if no post has a name, the panel simply opens
                     // without the added business.
                     PutInLongestPost(f.RoleID);
                     ShowFounder();
                   }});
  // The job title of the longest name, outside any family business.
  shots.push_back({"member_longest_title", [] {
                     const ConfigTables& t = LoadGameCfg::Instance();
                     FamilyData& f = Founder();
                     const GameOccupation* job = nullptr;
                     size_t best = 0;
                     // Goes through the single titles, not the professions, because the longest
                     // title may belong to a job with a short name.
                     for (const GameOccupation& o : t.occuData.datas)
                       for (size_t i = 0; i < o.OccupationName.size(); ++i)
                         if (Length(o.OccupationName[i]) > best) {
                           best = Length(o.OccupationName[i]);
                           job = &o;
                           // The index is written during the search and the occupation after it,
                           // yet both belong to the same title, as `job` changes in the same step.
                           f.RoleProficiencyID = static_cast<int>(i);
                         }
                     if (job) f.RoleOccupation = job->Profession;
                     // Writes 0 over the founder's id instead of removing it, so the other members
                     // keep their positions and with them their posts. This also undoes the
                     // placement by PutInLongestPost.
                     for (auto& h : PlayerPrefsMgr::Instance().roleSaveData->hoseDatas)
                       if (h) std::replace(h->mRoleID.begin(), h->mRoleID.end(), f.RoleID, 0);
                     ShowFounder();
                   }});
  return shots;
}

}  // namespace shots
