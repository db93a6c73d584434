/*
 * Sets the date and money back to the tables' first values, empties the event queue and lets the
 * caller's makeSave build the new save, which is returned and not stored here.
 */
#include "game/rules/newgame/NewGame.h"

#include <string>

#include "engine/core/Log.h"

namespace hl::newgame {

void ClearQueue(GameState& s) {
  s.queue.triggerEventDatas.clear();
  s.queue._GuDingEvent.clear();
  s.queue.triggerEvent.reset();
  // The queue itself is emptied even when there is no save.
  if (!s.save) return;
  s.save->RunEventID = 0;
  s.save->triggerEventDatas = {};
  s.save->OldYearDead = 0;
  s.save->YearEventRole = {};
}

std::shared_ptr<PlayerSaveData> Start(GameState& s, int founderSex, const MakeSave& makeSave) {
  s.values.SetResertRoleFamilyTime(s.tables.GetFamilyRoleFirstTime());
  s.values.SetResertRoleFamilyGold(s.tables.GetFamilyRoleFirstGold());
  eng::logInfo("  ResertRoleFirstGame : " + std::to_string(s.values.ResertRoleFamilyGold()));
  // Cleared before makeSave runs, so it starts without the old family's entries.
  ClearQueue(s);
  return makeSave(founderSex);
}

}  // namespace hl::newgame
