#include "game/rules/soak/DetachedState.h"

namespace hl::soak {

std::unique_ptr<StandaloneGameState> DetachFromServices(GameState& running) {
  auto s = std::make_unique<StandaloneGameState>(running.tables);
  s->save = running.save;
  s->acheve = running.acheve;
  s->queue = running.queue;
  s->state.lastIssuedRoleID = running.lastIssuedRoleID;
  s->values.time = running.values.ResertRoleFamilyTime();
  s->values.gold = running.values.ResertRoleFamilyGold();
  s->values.love = running.values.ResertRoleFamilyLove();
  // A family without a name yet draws one here, as the main screen would.
  s->values.name = running.values.ResertRoleFamilyName();
  // Then the generator goes on where the running game's stands.
  s->random = running.random;
  return s;
}

}  // namespace hl::soak
