#pragma once
// The member nodes follow what the outcome rules did to the tree: a child's
// node appears under its parent, a spouse's beside its partner or goes, and a
// changed or dead person's node is redrawn.
#include "game/rules/outcomes/OutcomeState.h"

namespace hl {

class FamilyMgr;

class SceneFamilyObserver : public FamilyObserver {
 public:
  explicit SceneFamilyObserver(FamilyMgr& family) : family_(family) {}
  void ChildAdded(int parentId, int childId) override;
  void SpouseChanged(int memberId) override;
  void PersonChanged(int roleId) override;
  void MemberDied(int roleId) override;
  void MonthStarted(int roleId) override;

 private:
  FamilyMgr& family_;
};

}  // namespace hl
