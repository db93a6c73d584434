/*
 * Computes each business's monthly income from the people at its posts and stores it in RiesGold,
 * which the family total later reads without computing anything again. The two refresh functions
 * differ only in how they find a person, by searching the tree or by asking an index, and share
 * the rest through a template parameter. The stored figure therefore has to be refreshed after a
 * change of workers, stats or level.
 */
#include "game/rules/buildings/BusinessIncome.h"

#include "game/model/Saturate.h"
#include "game/model/TreeLookups.h"
#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/PeopleIndex.h"
#include "game/rules/buildings/WorkerPay.h"

namespace hl::buildings {

namespace {

template <class FindPerson>
int Income(const ConfigTables& t, const HoseData& h, const GameHoseConfig& c, const FindPerson& find) {
  int n = 0;
  int a = 0;
  for (size_t p = 0; p < h.mRoleID.size(); ++p) {
    int id = h.mRoleID[p];
    // A 0 marks a vacant post; the position p still advances, since it also selects the post's
    // row.
    if (id == 0) continue;
    // A post whose holder has left the family (a mate after a divorce) earns
    // like a vacant one.
    const RoleBaseData* person = find(id);
    if (!person) continue;
    ++n;
    if (const GameHoseGold* post = GetPostGoldData(t, h, static_cast<int>(p))) a += PostStat(*post, *person);
  }
  if (n == 0) return c.MinGold;
  // Each post is worth an equal part of the range, and a kind without posts must not divide by
  // zero. With MinGold 100, MaxGold 1000 and 4 posts, d is 225; two workers with stats 80 and 60
  // make a 140, so the income is 100 + 2.25 * 140 = 415.
  int d = c.UtilOccp == 0 ? 0 : (c.MaxGold - c.MinGold) / c.UtilOccp;
  // Single precision, as the income has always been computed.
  float share = static_cast<float>(d) / 100.0f * static_cast<float>(a);
  return c.MinGold + static_cast<int>(share);
}

template <class FindPerson>
void RefreshIncome(GameState& s, int unitID, const FindPerson& find) {
  HoseList* list = FamilyHoses(s);
  if (!list) return;
  for (const auto& h : *list) {
    if (!h || h->mUnitID != unitID || !IsBusiness(s.tables, *h)) continue;
    // When the tables have no row for the level, the old RiesGold stays.
    if (const GameHoseConfig* c = s.tables.GetHomeConfigData(KindOf(s.tables, *h), h->mLeve))
      h->RiesGold = Income(s.tables, *h, *c, find);
  }
}

}  // namespace

void ReflushUnitGold(GameState& s, int unitID) {
  if (!s.save) return;
  const auto& tree = s.save->roleTreeNode;
  RefreshIncome(s, unitID, [&](int id) { return tree::FindPerson(id, tree); });
}

void ReflushUnitGold(GameState& s, int unitID, const PeopleIndex& people) {
  RefreshIncome(s, unitID, [&](int id) { return people.Find(id).record; });
}

int GetNoHoseUnitGold(const GameState& s) {
  HoseList* list = FamilyHoses(s);
  if (!list) return 0;
  int sum = 0;
  for (const auto& h : *list)
    if (h && IsBusiness(s.tables, *h)) sum = SatAdd(sum, h->RiesGold);
  return sum;
}

}  // namespace hl::buildings
