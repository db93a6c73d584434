#pragma once
// The family's homes and businesses as the outcome rules see them.
#include "game/rules/outcomes/OutcomeState.h"

namespace hl {

class HoseSystem;

class HoseWorkplaces : public Workplaces {
 public:
  explicit HoseWorkplaces(HoseSystem& hoses) : hoses_(hoses) {}
  bool WorksInBusiness(int roleId) const override;
  void RefreshPay(RoleBaseData& person) override;
  WorkPost LeavePost(int roleId) override;
  void LeaveHome(int roleId) override;
  void JoinHome(int roleId) override;
  int PostStat(const WorkPost& post) const override;
  void FillPost(const WorkPost& post, RoleBaseData& person) override;
  void RefreshUnit(int unitID) override;

 private:
  HoseSystem& hoses_;
};

}  // namespace hl
