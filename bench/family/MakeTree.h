#pragma once
// A record tree of about `people` persons for benchmarks, without a game.
#include <algorithm>
#include <deque>
#include <memory>
#include <random>

#include "game/model/SaveRecords.h"

namespace hl::bench_tree {

// A record tree of about `people` persons (members and spouses): couples with
// one to three children, generation by generation.
inline std::shared_ptr<TreeNode> MakeTree(int people, int firstId) {
  std::mt19937 rng(42);
  int id = firstId, count = 0;
  auto person = [&](int age) {
    auto n = std::make_shared<TreeNode>();
    auto& f = *n->familyData;
    f.RoleID = id++;
    f.Name = "成员";
    f.RoleYear = age;
    f.RoleIcon = 1 + static_cast<int>(rng() % 5);
    f.RoleSex = static_cast<int>(rng() % 2);
    f.RoleEconomy = 100;
    f.RoleSchoolID = {0, 0, 0, 0};
    ++count;
    return n;
  };
  auto root = person(90);
  root->BRoot = 1;
  std::deque<std::shared_ptr<TreeNode>> queue{root};
  while (!queue.empty() && count < people) {
    auto n = queue.front();
    queue.pop_front();
    auto& f = *n->familyData;
    f.RoleMate = 1;
    f.mateData->RoleID = id++;
    f.mateData->RoleSex = 1 - f.RoleSex;
    f.mateData->RoleYear = f.RoleYear;
    f.mateData->RoleIcon = 2;
    ++count;
    int kids = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < kids && count < people; ++k) {
      auto c = person(std::max(1, f.RoleYear - 25));
      n->Children.push_back(c);
      queue.push_back(c);
    }
  }
  return root;
}

}  // namespace hl::bench_tree
