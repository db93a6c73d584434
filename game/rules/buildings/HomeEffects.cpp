/*
 * Applies the yearly change of happiness home by home: dead residents are struck off, the home is
 * judged crowded or not, and the resulting amount is added to each resident. Pay is refreshed
 * right after the happiness it depends on, and the observer hears of the person last. One index of
 * the tree serves the whole pass.
 */
#include "game/rules/buildings/HomeEffects.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/PeopleIndex.h"
#include "game/rules/buildings/WorkerPay.h"

namespace hl::buildings {

using GC = GameConfigSetting;

namespace {

void ApplyHomeEffect(GameState& s, int costStats, const std::vector<int>& roleID, const PeopleIndex& people) {
  if (roleID.empty()) return;
  s.log.Add((costStats > 0 ? "年 建筑 属性增加:" : "年 建筑 属性减少:") + std::to_string(costStats));
  const std::vector<int> residents = roleID;  // the walk must not see the list change under it
  for (int id : residents) {
    if (id == 0) continue;
    PersonRef person = people.Find(id);
    if (!person || person.record->RoleDead == 1) {
      eng::logError((person.isMate ? "角色异常id：" : "角色id 错误：") + std::to_string(id));
      continue;
    }
    RoleBaseData& r = *person.record;
    // The clamp holds at both ends: a happiness of 3 with costStats -5 becomes 0.
    r.RoleHappy = std::clamp(r.RoleHappy + costStats, 0, GC::MaxHappy);
    ReflushWorkerPay(s, r, people);
    s.observer().PersonChanged(id);
  }
}

}  // namespace

bool ReflushFamilyStats(GameState& s) {
  HoseList* list = FamilyHoses(s);
  if (!list || list->empty()) return false;
  // Nobody joins or leaves the tree during the pass: one index serves it all.
  const PeopleIndex people(s.save->roleTreeNode);
  for (const auto& h : *list) {
    if (!h || !IsHome(s.tables, *h)) continue;
    // Only people found in the tree and marked dead are removed; an id that is not found stays
    // listed and is logged by ApplyHomeEffect.
    std::erase_if(h->mRoleID, [&](int id) {
      const RoleBaseData* person = people.Find(id).record;
      return person && person->RoleDead == 1;
    });
    int costStats = GC::FamilyUnitStats[1];
    // Judged after the dead are gone, so they take up no room: a home for 4 that listed five, one
    // of them dead, is not crowded.
    if (IsCrowded(s.tables, *h)) {
      s.log.Add("年 建筑ID:" + std::to_string(h->mUnitID) + "拥挤");
      costStats = GC::FamilyUnitStats[0];
    }
    ApplyHomeEffect(s, costStats, h->mRoleID, people);
  }
  return true;
}

void ConsumptionOrGrowthFamilyHapply(GameState& s, int costStats, const std::vector<int>& roleID) {
  if (roleID.empty() || !s.save) return;
  // The temporary index lives until the call returns, which is as long as the walk needs it.
  ApplyHomeEffect(s, costStats, roleID, PeopleIndex(s.save->roleTreeNode));
}

}  // namespace hl::buildings
