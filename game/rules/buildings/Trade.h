#pragma once
// Buying, raising and selling the family's buildings: what the map's purchase
// dialog and a building's own dialog do to the money and the records.
#include "game/rules/GameState.h"

namespace hl::buildings {

enum class TradeRefusal {
  None,            // done
  NoSlot,          // the slot is not in the tables
  NoRow,           // the slot's kind has no row at that level
  AlreadyOwned,    // a slot is bought once
  NotOwned,        // the family has no building there
  TooLittleMoney,  // the price is more than the family's money
  TopLevel,        // the kind has no row above this level
  NotBusiness,     // homes cannot be sold
};

// The row of the building's kind at its current level; null when the tables have none.
const GameHoseConfig* CurrentLevelRow(const ConfigTables& t, const HoseData& hose);

// What the purchase dialog offers for a slot: its kind's row at the slot's
// UnitLv, or null.
const GameHoseConfig* PurchaseRow(const ConfigTables& t, int unitID);

// Buys the slot at its UnitLv: a new record (no residents for a home, every
// post vacant for a business, its income the row's MinGold) goes to the end of
// the list and the price UpGold comes off the family's money.
TradeRefusal BuyUnit(GameState& s, int unitID);

// One level up for UpGold of the current level; a business's post list grows
// with vacant posts to the new level's posts, and every worker's pay and the
// business's income follow the new level.
TradeRefusal RaiseUnitLevel(GameState& s, int unitID);

// Sells a business for half of UpGold of its level (whole units); its workers
// are out of work at their occupation's idle pay.
TradeRefusal SellUnit(GameState& s, int unitID);

}  // namespace hl::buildings
