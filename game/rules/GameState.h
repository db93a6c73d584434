#pragma once
// The current game, as the rules see it: the save and achievements records,
// the family's key-value values, the event queue, the message log, the tables
// and the random generator. Rules take it by reference; the scene follows its
// changes through the observer.
//
// The members refer to their holders: in a running game the save service, the
// queue and the tables' service (so every holder sees the same records); in a
// rule test a StandaloneGameState.
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/model/EventQueueState.h"
#include "game/model/SaveRecords.h"
#include "game/rules/FamilyObserver.h"
#include "game/rules/FamilyValues.h"
#include "game/rules/MessageLog.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl {

struct GameState {
  GameState(const ConfigTables& tables, eng::Random& random, FamilyValues& values,
            std::shared_ptr<PlayerSaveData>& save, std::shared_ptr<PlayerAcheve>& acheve, EventQueueState& queue,
            MessageLog& log)
      : save(save), acheve(acheve), queue(queue), log(log), tables(tables), random(random), values(values) {}
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  std::shared_ptr<PlayerSaveData>& save;
  std::shared_ptr<PlayerAcheve>& acheve;
  EventQueueState& queue;
  MessageLog& log;
  const ConfigTables& tables;
  eng::Random& random;
  FamilyValues& values;
  int lastIssuedRoleID = 0;  // see family_rules::IssueRoleID
  // Baby names not yet handed out. Kept for the whole run, a new family
  // included, so names come round again only once the table is used up.
  std::vector<GameRoleName> roleNames;

  FamilyObserver& observer() { return observer_ ? *observer_ : nullObserver_; }
  // The scene registers itself here; nullptr goes back to the null observer.
  void SetObserver(FamilyObserver* o) { observer_ = o; }

 private:
  NullFamilyObserver nullObserver_;
  FamilyObserver* observer_ = nullptr;
};

// A game state that holds its own records, for rule tests and tools.
struct StandaloneGameState {
  explicit StandaloneGameState(const ConfigTables& tables, uint64_t seed = 1)
      : random(seed), state(tables, random, values, save, acheve, queue, log) {
    save = std::make_shared<PlayerSaveData>();
    acheve = std::make_shared<PlayerAcheve>();
  }
  eng::Random random;
  InMemoryFamilyValues values;
  std::shared_ptr<PlayerSaveData> save;
  std::shared_ptr<PlayerAcheve> acheve;
  EventQueueState queue;
  MessageLog log;
  GameState state;
};

}  // namespace hl
