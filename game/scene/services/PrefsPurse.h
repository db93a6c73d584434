#pragma once
// The family's money and hearts of the current slot, for the rules.
#include "game/rules/outcomes/OutcomeState.h"

namespace hl {

class PlayerPrefsMgr;

class PrefsPurse : public Purse {
 public:
  explicit PrefsPurse(PlayerPrefsMgr& prefs) : prefs_(prefs) {}
  int Gold() const override;
  void SetGold(int gold) override;
  int Hearts() const override;
  void SetHearts(int hearts) override;

 private:
  PlayerPrefsMgr& prefs_;
};

}  // namespace hl
