#pragma once
// The family's persons (members and their spouses) in the order the tree's
// member nodes are registered, with the look-ups the event rules choose people
// by. A person is its couple's tree node plus which half of the couple it is.
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/model/Enums.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

struct Person {
  std::shared_ptr<TreeNode> couple;
  bool isMate = false;  // the spouse shown beside its partner

  RoleBaseData& record() const {
    return isMate ? static_cast<RoleBaseData&>(*couple->familyData->mateData) : *couple->familyData;
  }
  int id() const { return record().RoleID; }
  // The other half: the member for a spouse; for a member its spouse record,
  // which is empty (age 0) when unmarried. Null when the record is missing.
  const RoleBaseData* spouse() const {
    if (isMate) return couple->familyData.get();
    return couple->familyData->mateData.get();
  }
};

// Age phase of an age: 1-17 children, 18-21 youth, 22-45 middle, 46-59 middle-old,
// anything else (60 and over, and newborns of age 0) old.
RolePhase GetEventRolePhase(int age);

class FamilyRoster {
 public:
  FamilyRoster() = default;
  // Registration order of a tree laid out from the save: the root, then for each
  // couple its children, its spouse, and each child's couple in turn.
  static FamilyRoster FromTree(const std::shared_ptr<TreeNode>& root);

  // Appends a person (skipped when its id is already listed, as the registry does).
  void add(Person p);
  const std::vector<Person>& persons() const { return persons_; }
  const Person* find(int id) const;

  int GetLivingPersonCount() const;
  int GetFirstLivingRole() const;
  // Oldest living person; among equals the later one wins; 0 when nobody lives.
  int GetRoleToMaxYearLiving() const;

 private:
  void addCouple(const std::shared_ptr<TreeNode>& node);
  std::vector<Person> persons_;
  std::unordered_map<int, size_t> index_;
};

}  // namespace hl::rules
