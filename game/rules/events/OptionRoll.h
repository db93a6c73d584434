#pragma once
// An event option's chance and money, and the roll that picks its result list.
#include <string>

#include "engine/core/Random.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/rules/MessageLog.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

// The chance a chance row gives for the first participant (0 without one).
int GetBtnChance(const GameEventChance& row, const RoleBaseData* first);

// The money of option i: a draw from the cost row named between slashes in the
// option text ("/1001/"); 0, with an error line, when there is none.
int GetEventOptionsIndexGold(const GameEvent* ev, size_t i, const ConfigTables& cfg, eng::Random& rng);

// What an option shows.
struct OptionView {
  bool showAds = false;  // the advertisement mark instead of the plain background
  bool showChance = false;
  int btnLv = 0;                  // chance shown, 0..100
  bool chanceRowMissing = false;  // the button then keeps no text and no chance
  int coseGold = 0;               // < 0 cost, > 0 gain
  bool hasMoney = false;          // the text names a cost row
};
// Whether option i's cost is for every living person.
bool CostsPerHead(const GameEvent& ev, size_t i);
// `living` is the number of living persons (read only where CostsPerHead).
OptionView InitEventOption(const GameEvent& ev, size_t i, const ConfigTables& cfg, const RoleBaseData* first,
                           int living, eng::Random& rng, MessageLog& log);

// The option text with each "/id/" replaced by its coloured amount; `money`
// is the short money format.
std::string OptionMoneyText(const std::string& text, int coseGold, std::string (*money)(long long));

struct RollResult {
  int ResultIndex = 0;  // 1..8; 0 when the option has no lists (index above 3)
  const StrList* list = nullptr;
};
// Rolls [1, 100) against the chance when both lists are real (element 0 not 0);
// a roll above the chance takes the second list.
RollResult WorkIndexBtnOver(const GameEvent& ev, size_t i, int btnLv, const ConfigTables& cfg,
                            const RoleBaseData* first, eng::Random& rng, MessageLog& log);

}  // namespace hl::rules
