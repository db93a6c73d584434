#pragma once
// The booted game on its main screen with the founder's node, the clock held
// still so nothing happens between the steps of a test.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "game/ui/main/MainSystem.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/tree/Family.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "tests/support/GameFixture.h"

namespace hl::test {

class LiveFamily : public GameFixture {
 public:
  void SetUp() override {
    startToMain();
    MainSystem::Instance().isPaused = true;
    ASSERT_NE(rootNode(), nullptr);
    EventCenter::Instance()._GuDingEvent.clear();
  }
  PlayerPrefsMgr& prefs() { return PlayerPrefsMgr::Instance(); }
  FamilyMgr& fm() { return FamilyMgr::Instance(); }
  PlayerSaveData& save() { return *prefs().roleSaveData; }
  Family* rootNode() {
    FamilyMgr& fmp = FamilyMgr::Instance();
    return fmp.RootRoleObject ? fmp.RootRoleObject->getComponent<Family>() : nullptr;
  }
  FamilyData& founder() { return *save().roleTreeNode->familyData; }
  Family* nodeOf(int id) {
    eng::Node* n = fm()._DicFamily.find(id);
    return n ? n->getComponent<Family>() : nullptr;
  }
  // (person, event) of every fixed entry queued.
  std::vector<std::pair<int, int>> fixedQueue() {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : EventCenter::Instance()._GuDingEvent) out.emplace_back(e->RoleID, e->EventID);
    return out;
  }
};

}  // namespace hl::test
