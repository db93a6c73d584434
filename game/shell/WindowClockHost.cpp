/*
 * Answers the clock's hooks with the window's own services: events go to EventFlow, saving to
 * PlayerPrefsMgr and money labels to MainSystem. It keeps only a reference to the Game, which must
 * outlive it.
 */
#include "game/shell/WindowClockHost.h"

#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/shell/Game.h"
#include "game/ui/flow/EventFlow.h"
#include "game/ui/events/WorkResultTip.h"
#include "game/ui/main/MainSystem.h"

namespace hl {

WindowClockHost::WindowClockHost(Game& game) : game_(game), scene_(FamilyMgr::Instance()) {}

// Read from the tree each time: the window's screens change the tree in many places.
const rules::FamilyRoster& WindowClockHost::Roster() {
  // Without a save the roster is empty. The caller gets a reference to roster_, so the next call
  // overwrites what an earlier one returned.
  const auto& save = game_.state().save;
  roster_ = save ? rules::FamilyRoster::FromTree(save->roleTreeNode) : rules::FamilyRoster{};
  return roster_;
}

void WindowClockHost::StartEvent(const rules::Dispatch& d) { game_.system<EventFlow>().Start(d); }

void WindowClockHost::WriteSave() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // With no role save loaded there is nothing to write, and the file is left alone.
  if (prefs.roleSaveData) prefs.SaveTreeJsonToFile();
}

bool WindowClockHost::EventShowing() const { return game_.system<EventFlow>().playing(); }

bool WindowClockHost::TestMode() const { return GameMgr::Instance().isTestEvent; }

void WindowClockHost::LoanRepaid() { ShowLoanRepaidDialog(); }

void WindowClockHost::MoneyChanged() { MainSystem::Instance().ReflushMainPanel(); }

}  // namespace hl
