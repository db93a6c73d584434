#pragma once
// A game without its start-up (no tables, no save) in which a record tree is
// built by hand and laid out by the member nodes: enough for the layout, the
// lines and the node pictures, and fast.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/shell/Game.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"

namespace hl::test {

class TreeFixture : public ::testing::Test {
 public:
  TreeFixture() {
    dir_ = std::filesystem::temp_directory_path() /
           ("hl-tree-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
    eng::setLogEcho(false);
    log_ = std::make_unique<eng::LogCapture>();
    eng::EngineConfig c;
    c.assetsRoot = HEARTHLINE_ASSETS_DIR;
    c.dataRoot = dir_;
    engine_ = std::make_unique<eng::Engine>(std::move(c));
    GameOptions o;
    o.boot = false;
    o.lang = "cn";
    game_ = std::make_unique<Game>(*engine_, o);
  }
  ~TreeFixture() override {
    game_.reset();
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  FamilyMgr& fm() { return FamilyMgr::Instance(); }

  // A person with the given children (ids in the order of creation).
  std::shared_ptr<TreeNode> P(std::vector<std::shared_ptr<TreeNode>> kids = {}) {
    auto n = std::make_shared<TreeNode>();
    n->familyData->RoleID = nextId_++;
    n->familyData->RoleYear = 30;
    n->Children = std::move(kids);
    return n;
  }
  std::shared_ptr<TreeNode> Married(std::shared_ptr<TreeNode> n) {
    n->familyData->RoleMate = 1;
    n->familyData->mateData->RoleID = nextId_++;
    n->familyData->mateData->RoleSex = 1;
    return n;
  }

  void build(const std::shared_ptr<TreeNode>& root) {
    root->BRoot = 1;
    fm().roleData = root;
    fm().SetFamilyRoleRootData();
  }
  Family* node(const std::shared_ptr<TreeNode>& t) { return node(t->familyData->RoleID); }
  Family* node(int id) {
    eng::Node* n = fm()._DicFamily.find(id);
    return n ? n->getComponent<Family>() : nullptr;
  }
  float x(const std::shared_ptr<TreeNode>& t) { return node(t)->node()->position.x; }
  float z(const std::shared_ptr<TreeNode>& t) { return node(t)->node()->position.z; }
  // A child appended to the records and laid out as a birth does it.
  std::shared_ptr<TreeNode> bear(const std::shared_ptr<TreeNode>& parent) {
    auto c = P();
    parent->Children.push_back(c);
    node(parent)->ReflushAddChildToWord();
    return c;
  }

  eng::Engine& engine() { return *engine_; }
  eng::LogCapture& log() { return *log_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<eng::LogCapture> log_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<Game> game_;
  int nextId_ = 10000001;
};

}  // namespace hl::test
