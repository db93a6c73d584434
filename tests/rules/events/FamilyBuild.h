#pragma once
// Families for rule tests, record by record.
#include <memory>

#include "game/model/SaveRecords.h"

namespace hl::test {

class FamilyBuild {
 public:
  std::shared_ptr<TreeNode> person(int age, int sex = 0) {
    auto n = std::make_shared<TreeNode>();
    fill(*n->familyData, age, sex);
    return n;
  }
  // Marries the member; the spouse record gets the next id.
  MateData& marry(const std::shared_ptr<TreeNode>& n, int age, int sex) {
    n->familyData->RoleMate = 1;
    fill(*n->familyData->mateData, age, sex);
    return *n->familyData->mateData;
  }
  std::shared_ptr<TreeNode> child(const std::shared_ptr<TreeNode>& parent, int age, int sex = 0) {
    auto c = person(age, sex);
    parent->Children.push_back(c);
    return c;
  }

 private:
  void fill(RoleBaseData& r, int age, int sex) {
    r.RoleID = next_++;
    r.RoleYear = age;
    r.RoleSex = sex;
    r.RoleHappy = 50;
    r.RoleHealth = 50;
  }
  int next_ = 10000001;
};

}  // namespace hl::test
