#pragma once
// What the rules tell the tree's scene when the family changes. Headless runs
// and rule tests keep the null observer.
namespace hl {

class FamilyObserver {
 public:
  virtual ~FamilyObserver() = default;
  virtual void ChildAdded(int /*parentId*/, int /*childId*/) {}
  virtual void SpouseChanged(int /*memberId*/) {}
  virtual void PersonChanged(int /*personId*/) {}
  virtual void MemberDied(int /*personId*/) {}
  // A new game month began for this person (the node floats its income).
  virtual void MonthStarted(int /*personId*/) {}
};

// Ignores every change.
class NullFamilyObserver final : public FamilyObserver {};

}  // namespace hl
