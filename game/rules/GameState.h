#pragma once
// The current game, as the rules see it: the save and achievements records,
// the family's key-value values, the event queue, the message log, the tables
// and the random generator. Rules take it by reference; the scene follows its
// changes through the observer.
#include <memory>

#include "engine/core/Random.h"
#include "game/model/EventQueueState.h"
#include "game/model/SaveRecords.h"
#include "game/rules/FamilyObserver.h"
#include "game/rules/FamilyValues.h"
#include "game/rules/MessageLog.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl {

struct GameState {
  GameState(const ConfigTables& tables, eng::Random& random, FamilyValues& values)
      : tables(tables), random(random), values(values) {}
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  std::shared_ptr<PlayerSaveData> save;
  std::shared_ptr<PlayerAcheve> acheve;
  EventQueueState queue;
  MessageLog log;
  const ConfigTables& tables;
  eng::Random& random;
  FamilyValues& values;

  FamilyObserver& observer() { return observer_ ? *observer_ : nullObserver_; }
  // The scene registers itself here; nullptr goes back to the null observer.
  void SetObserver(FamilyObserver* o) { observer_ = o; }

 private:
  NullFamilyObserver nullObserver_;
  FamilyObserver* observer_ = nullptr;
};

}  // namespace hl
