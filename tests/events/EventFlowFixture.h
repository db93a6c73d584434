#pragma once
// The running game at its main screen with an empty queue, and the steps an
// event's tests share: queue an event on the founder, wait for a dialog, tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/scene/GameContext.h"

#include "game/scene/services/EventCenter.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/main/MainSystem.h"
#include "tests/support/GameFixture.h"

namespace hl::test {

class EventFlowTest : public GameFixture {
 protected:
  void SetUp() override {
    startToMain();
    EventCenter::Instance().ClearAllEventData();
  }
  PlayerSaveData& save() { return *PlayerPrefsMgr::Instance().roleSaveData; }
  int founder() { return save().roleTreeNode->familyData->RoleID; }
  MainSystem& main() { return MainSystem::Instance(); }
  // Queues `event` on the founder for today: it comes due at the next day's check.
  void queueForFounder(int event, bool fixed = false) {
    auto e = std::make_shared<TriggerEventData>();
    e->RoleID = founder();
    e->EventID = event;
    e->BGUDing = fixed;
    e->EventYMD = main().PackedDate();
    EventCenter::Instance().AddEventTrigger(e);
  }
  bool open(SystemBase& s) { return s.panelActive() && !s.isShow; }
  // Waits for the button to be there (lists pop in), then taps it.
  bool tapWhenShown(const std::string& path) {
    return stepUntil([&] { return active(path); }, 300) && tap(path);
  }
  // Whether the message log holds `line` among its last lines.
  bool logged(const std::string& line) {
    const auto& lines = GameContext::current().state().log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool clockRuns() {
    int before = main().PackedDate();
    return stepUntil([&] { return main().PackedDate() != before; }, 120);
  }
};

}  // namespace hl::test
