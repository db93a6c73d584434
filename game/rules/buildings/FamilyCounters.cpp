#include "game/rules/buildings/FamilyCounters.h"

#include <string>

#include "game/model/MoneyText.h"
#include "game/model/Saturate.h"

namespace hl::buildings {

void AddFamilyCounter(GameState& s, int stats, int addnum) {
  FamilyValues& v = s.values;
  if (stats == static_cast<int>(AdsAddStats::Love)) {
    v.SetResertRoleFamilyLove(SatAdd(v.ResertRoleFamilyLove(), addnum));
  } else if (stats == static_cast<int>(AdsAddStats::Gold)) {
    int gold = v.ResertRoleFamilyGold();
    s.log.Add("事件 HoseSystem  ,金币 " + std::to_string(addnum) + " ,总: " + std::to_string(gold) +
              " ,简化: " + ShortMoneyText(gold));
    v.SetResertRoleFamilyGold(SatAdd(gold, addnum));
  }
}

}  // namespace hl::buildings
