#pragma once
// A gift of hearts or money to the family (an advertisement's reward), with
// the message-log line naming where it came from.
#include <string>

#include "game/model/Enums.h"
#include "game/model/MoneyText.h"
#include "game/model/Saturate.h"
#include "game/rules/GameState.h"

namespace hl {

// AdsAddStats::Love: the hearts grow by `addnum`; AdsAddStats::Gold: the money
// does, logged as "事件 <from>  ,金币 …". Other stats change nothing.
inline void GiveCounter(GameState& s, int stats, int addnum, const std::string& from) {
  FamilyValues& v = s.values;
  if (stats == static_cast<int>(AdsAddStats::Love)) {
    v.SetResertRoleFamilyLove(SatAdd(v.ResertRoleFamilyLove(), addnum));
  } else if (stats == static_cast<int>(AdsAddStats::Gold)) {
    const int balance = v.ResertRoleFamilyGold();
    s.log.Add("事件 " + from + "  ,金币 " + std::to_string(addnum) + " ,总: " + std::to_string(balance) +
              " ,简化: " + ShortMoneyText(balance));
    v.SetResertRoleFamilyGold(SatAdd(balance, addnum));
  }
}

}  // namespace hl
