#pragma once
// The yearly event draw: the year's draw slots, and what a due slot brings
// (which living member, which event; the old-age death, the accident, and the
// low-happiness and low-health events).
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/rules/events/FamilyRoster.h"
#include "game/rules/MessageLog.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

// Two or three draw slots in distinct months 2 to 12 of `year`, days 1 to 27.
std::vector<std::shared_ptr<TriggerEventData>> GetRandEventDayList(int year, eng::Random& rng);

struct DrawResult {
  enum class Kind {
    Start,     // start `event` on `member`; the save is to be written
    DropSlot,  // nothing happens on this slot: finish it (it leaves the queue)
  };
  Kind kind = Kind::DropSlot;
  const Person* member = nullptr;  // points into the roster given to the draw
  const GameEvent* event = nullptr;
  bool holdsClock = false;  // the clock stays paused from the event choice on
};

struct DrawInputs {
  const ConfigTables& cfg;
  eng::Random& rng;
  PlayerSaveData& save;  // NowYear, triggerYear, OldYearDead, YearEventRole, RunEventID, hoseDatas
  const FamilyRoster& roster;
  int slotYMD;  // the due slot's date, for the log lines
  MessageLog& log;
};

DrawResult RandomYearPhaseFamilyEvent(DrawInputs in);

}  // namespace hl::rules
