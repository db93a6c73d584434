#pragma once
// The queue's daily check and the resume after loading: which entry becomes
// current and what is to be done with it. The caller carries the answer out
// (starts the event on the member's node, runs the draw, opens a dialog, or
// finishes a dropped entry, which runs the check again) and writes the save.
// Whether an event is current afterwards (the clock's event stop) is whether
// the queue's triggerEvent is set.
#include <memory>

#include "game/rules/tables/ConfigTables.h"
#include "game/model/EventQueueState.h"
#include "game/rules/events/FamilyRoster.h"
#include "game/rules/MessageLog.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

struct Dispatch {
  enum class Kind {
    Nothing,            // no entry is due; the clock may run
    Hold,               // a dialog is open or an event is current: keep the clock paused
    StartRandom,        // start `event` on `roleId` (the drawn-event entry point)
    StartFixed,         // start the complete fixed `entry` on `roleId`
    ShowWithoutMember,  // open the event dialog for `event` with no participants
    ShowGameOver,       // open the game-over notice for `event`
    RunDraw,            // run the yearly draw for the draw slot `entry`
    Drop,               // `entry` can never start (no member node): finish it and check again
  };
  Kind kind = Kind::Nothing;
  std::shared_ptr<TriggerEventData> entry;  // the current entry, when one was taken
  int roleId = 0;
  const GameEvent* event = nullptr;
  // Taken up again after loading: what the event did when it first opened is
  // already in the save (a promotion's raise) and is not done twice.
  bool resumed = false;
};

struct QueueView {
  EventQueueState& q;
  PlayerSaveData& save;  // RunEventID
  const ConfigTables& cfg;
  const FamilyRoster& roster;  // whose members have nodes
  MessageLog& log;
};

// `today` is the packed date; `dialogOpen` covers every dialog panel, the
// building and love screens included; `testMode` skips the date test.
Dispatch ChackEventTimeIsSure(QueueView v, int today, bool dialogOpen, bool testMode);
// Resumes the entry whose event was running when the game was saved.
Dispatch StopEventTimeIsSure(QueueView v);

}  // namespace hl::rules
