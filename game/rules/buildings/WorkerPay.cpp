/*
 * Turns a worker's stat into pay and passes the change on to the business. GetPostGoldData finds
 * the pay row, PostStat and WorkerPay work out the amount, and ApplyWorkerPay stores it. Both
 * ReflushWorkerPay forms go through PayAtPost and differ in how the income step finds people.
 */
#include "game/rules/buildings/WorkerPay.h"

#include <algorithm>
#include <string>

#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/BusinessIncome.h"
#include "game/rules/buildings/Posts.h"

namespace hl::buildings {

int PostStat(const GameHoseGold& post, const RoleBaseData& person) {
  int v = 0;
  switch (post.OccpStats) {
    case 1:
      v = person.RoleIntelligence;
      break;
    case 2:
      v = person.RoleCharm;
      break;
    case 3:
      v = person.RoleHealth;
      break;
    case 4:
      v = person.RoleHappy;
      break;
    default:
      return 0;
  }
  // Only the top is capped; a negative stat passes through and is caught by the floor in
  // WorkerPay.
  return std::min(v, 100);
}

int WorkerPay(const GameHoseGold& post, const RoleBaseData& person) {
  int floor = post.OccpGold.size() > 0 ? post.OccpGold[0] : 0;
  int top = post.OccpGold.size() > 1 ? post.OccpGold[1] : 0;
  // The integer division comes first, so top counts in whole hundreds: top 250 and stat 80 give 80
  // * 2 = 160, and a top below 100 leaves just the floor.
  int pay = PostStat(post, person) * (top / 100);
  return pay < floor ? floor : pay;
}

const GameHoseGold* GetPostGoldData(const ConfigTables& t, const HoseData& hose, int postIndex) {
  const GameHoseConfig* c = t.GetHomeConfigData(KindOf(t, hose), hose.mLeve);
  if (!c || postIndex < 0 || postIndex >= static_cast<int>(c->OccpID.size())) return nullptr;
  return t.GetHomeGoldData(c->OccpID[postIndex]);
}

bool ApplyWorkerPay(const ConfigTables& t, const HoseData& hose, int postIndex, RoleBaseData& person) {
  const GameHoseGold* post = GetPostGoldData(t, hose, postIndex);
  if (!post) return false;
  person.RoleEconomy = WorkerPay(*post, person);
  return true;
}

namespace {
// Sets the pay; the business whose income is now due, or null for a non-worker.
std::shared_ptr<HoseData> PayAtPost(GameState& s, RoleBaseData& person) {
  const int id = person.RoleID;
  auto hose = GetRoleWorkUnit(s, id);
  if (!hose) return nullptr;
  // The business was chosen because it lists this id, so the search gives a real post index.
  int index =
      static_cast<int>(std::find(hose->mRoleID.begin(), hose->mRoleID.end(), id) - hose->mRoleID.begin());
  s.log.Add("属性刷新职位:" + std::to_string(index) + "," + std::to_string(id));
  ApplyWorkerPay(s.tables, *hose, index, person);
  return hose;
}
}  // namespace

bool ReflushWorkerPay(GameState& s, RoleBaseData& person) {
  auto hose = PayAtPost(s, person);
  // Runs after PayAtPost, so the new pay is already stored when the income is recomputed.
  if (hose) ReflushUnitGold(s, hose->mUnitID);
  return hose != nullptr;
}

bool ReflushWorkerPay(GameState& s, RoleBaseData& person, const PeopleIndex& people) {
  auto hose = PayAtPost(s, person);
  if (hose) ReflushUnitGold(s, hose->mUnitID, people);
  return hose != nullptr;
}

}  // namespace hl::buildings
