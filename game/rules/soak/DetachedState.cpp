#include "game/rules/soak/DetachedState.h"

namespace hl::soak {

std::unique_ptr<StandaloneGameState> DetachFromServices(GameState& running, uint64_t seed) {
  auto s = std::make_unique<StandaloneGameState>(running.tables, seed);
  s->save = running.save;
  s->acheve = running.acheve;
  s->queue = running.queue;
  s->values.time = running.values.ResertRoleFamilyTime();
  s->values.gold = running.values.ResertRoleFamilyGold();
  s->values.love = running.values.ResertRoleFamilyLove();
  s->values.name = running.values.ResertRoleFamilyName();
  return s;
}

}  // namespace hl::soak
