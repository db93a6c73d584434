/*
 * Buys, raises and sells the family's buildings. Each trade makes its checks first and returns the
 * reason for a refusal before any money or record changes; after that it settles the price, alters
 * the record and brings the workers' pay into line. Prices come from the row of a slot's kind and
 * level, which CurrentLevelRow finds for an owned building and PurchaseRow for one on offer.
 */
#include "game/rules/buildings/Trade.h"

#include <string>

#include "game/model/Enums.h"
#include "game/model/Saturate.h"
#include "game/rules/buildings/BusinessIncome.h"
#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/FamilyCounters.h"
#include "game/rules/buildings/WorkerPay.h"
#include "game/rules/People.h"

namespace hl::buildings {

namespace {

// The number of levels the kind has (its rows in the tables).
int LevelCount(const ConfigTables& t, int kind) {
  auto it = t._HoseConfigData.find(static_cast<HoseUnitType>(kind));
  return it == t._HoseConfigData.end() ? 0 : static_cast<int>(it->second.size());
}

// The price is handed over as a negative gain, so callers pass it as a positive number.
void Pay(GameState& s, int price) { AddFamilyCounter(s, static_cast<int>(AdsAddStats::Gold), -price); }

}  // namespace

const GameHoseConfig* CurrentLevelRow(const ConfigTables& t, const HoseData& hose) {
  const int kind = KindOf(t, hose);
  // Levels count from 1 up to the number of rows, so a level outside that range is turned away
  // before the row is fetched.
  if (kind == 0 || hose.mLeve < 1 || hose.mLeve > LevelCount(t, kind)) return nullptr;
  return t.GetHomeConfigData(kind, hose.mLeve);
}

const GameHoseConfig* PurchaseRow(const ConfigTables& t, int unitID) {
  const GameHose* slot = t.GetHoseConfig(unitID);
  // The level comes from the slot's own entry, as there is no record yet to read it from.
  if (!slot || slot->UnitLv < 1 || slot->UnitLv > LevelCount(t, slot->UnitID)) return nullptr;
  return t.GetHomeConfigData(slot->UnitID, slot->UnitLv);
}

TradeRefusal BuyUnit(GameState& s, int unitID) {
  HoseList* list = FamilyHoses(s);
  const GameHose* slot = s.tables.GetHoseConfig(unitID);
  if (!list || !slot) return TradeRefusal::NoSlot;
  if (BLockUnit(s, unitID)) return TradeRefusal::AlreadyOwned;
  const GameHoseConfig* row = PurchaseRow(s.tables, unitID);
  if (!row) return TradeRefusal::NoRow;
  // Exactly the price is enough: with UpGold 500, a family with 500 can buy and one with 499
  // cannot.
  if (s.values.ResertRoleFamilyGold() < row->UpGold) return TradeRefusal::TooLittleMoney;
  auto hose = std::make_shared<HoseData>();
  hose->mUnitID = unitID;
  hose->mLeve = slot->UnitLv;
  hose->mRoleID = {};
  // A business needs one entry per post from the start, so three posts give {0, 0, 0}; a home
  // starts with an empty list.
  if (IsBusiness(s.tables, *hose)) hose->mRoleID.assign(static_cast<size_t>(std::max(0, row->UtilOccp)), 0);
  // With every post vacant this is also what the income calculation would give.
  hose->RiesGold = row->MinGold;
  list->push_back(hose);
  Pay(s, row->UpGold);
  return TradeRefusal::None;
}

TradeRefusal RaiseUnitLevel(GameState& s, int unitID) {
  std::shared_ptr<HoseData> hose = GetLockHose(s, unitID);
  if (!hose) return TradeRefusal::NotOwned;
  const GameHoseConfig* row = CurrentLevelRow(s.tables, *hose);
  if (!row) {
    s.log.Add("建筑未解锁 ！");
    return TradeRefusal::NoRow;
  }
  if (hose->mLeve >= LevelCount(s.tables, KindOf(s.tables, *hose))) return TradeRefusal::TopLevel;
  if (s.values.ResertRoleFamilyGold() < row->UpGold) return TradeRefusal::TooLittleMoney;
  // Paid before the level goes up, since the price stands in the row of the level being left.
  Pay(s, row->UpGold);
  hose->mLeve += 1;
  if (!IsBusiness(s.tables, *hose)) return TradeRefusal::None;
  // The list only grows, so workers keep their positions: {7, 0} becomes {7, 0, 0} when the new
  // level has three posts.
  if (const GameHoseConfig* next = CurrentLevelRow(s.tables, *hose))
    while (hose->mRoleID.size() < next->OccpID.size()) hose->mRoleID.push_back(0);
  for (size_t i = 0; i < hose->mRoleID.size(); ++i) {
    const int id = hose->mRoleID[i];
    if (id <= 0 || !s.save) continue;
    const PersonRef p = FindPersonRef(id, s.save->roleTreeNode);
    if (!p) continue;  // a post held by someone no longer in the tree counts as vacant
    // The record already has its new level here, so the pay is set for that level and not for the
    // old one.
    ApplyWorkerPay(s.tables, *hose, static_cast<int>(i), *p.record);
    s.observer().PersonChanged(id);
  }
  // Needed even when nobody works here, because MinGold may differ between levels.
  ReflushUnitGold(s, unitID);
  return TradeRefusal::None;
}

TradeRefusal SellUnit(GameState& s, int unitID) {
  std::shared_ptr<HoseData> hose = GetLockHose(s, unitID);
  if (!hose) return TradeRefusal::NotOwned;
  if (!IsBusiness(s.tables, *hose)) return TradeRefusal::NotBusiness;
  // Half of the current level's UpGold comes back, rounded down: 1001 returns 500. Without a row
  // nothing is refunded, but the sale still goes ahead.
  if (const GameHoseConfig* row = CurrentLevelRow(s.tables, *hose))
    s.values.SetResertRoleFamilyGold(SatAdd(s.values.ResertRoleFamilyGold(), row->UpGold / 2));
  for (int id : hose->mRoleID) {
    if (id <= 0 || !s.save) continue;
    const PersonRef p = FindPersonRef(id, s.save->roleTreeNode);
    // An id that is no longer in the tree has no record to update and does not stop the sale.
    if (!p) continue;
    s.log.Add("出售建筑ID:" + std::to_string(unitID) + ",角色ID:" + std::to_string(id));
    RoleBaseData& r = *p.record;
    r.RoleWork = 0;
    // RoleWork is cleared and the pay looked up afresh, because the old pay belonged to the post
    // that is being sold; a mate is looked up as Mate, anyone else as Protagonist.
    r.RoleEconomy = s.tables.GetRoleEconomy(p.isMate ? RoleChild::Mate : RoleChild::Protagonist,
                                            r.RoleProficiency, 0, r.RoleOccupation, s.random);
    s.observer().PersonChanged(id);
  }
  // Removes the first record of the slot, the same one GetLockHose returned above, so the building
  // refunded is the building that goes.
  SellUnitData(s, unitID);
  return TradeRefusal::None;
}

}  // namespace hl::buildings
