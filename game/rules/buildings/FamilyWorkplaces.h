#pragma once
// The family's homes and businesses as the outcome rules see them, over the
// current game state. Nothing here writes the save: the outcome that called
// writes it once its steps are done.
#include "game/rules/GameState.h"
#include "game/rules/outcomes/OutcomeState.h"

namespace hl::buildings {

class FamilyWorkplaces final : public Workplaces {
 public:
  explicit FamilyWorkplaces(GameState& state) : s_(state) {}
  bool WorksInBusiness(int roleId) const override;
  void RefreshPay(RoleBaseData& person) override;
  WorkPost LeavePost(int roleId) override;
  void LeaveHome(int roleId) override;
  void JoinHome(int roleId) override;
  int PostStat(const WorkPost& post) const override;
  void FillPost(const WorkPost& post, RoleBaseData& person) override;
  void RefreshUnit(int unitID) override;

 private:
  GameState& s_;
};

}  // namespace hl::buildings
