/*
 * Prepares what the death and end notices show and what follows once they are confirmed. The
 * builders only read the event result and fill a view, with names put into the texts from the
 * family tree. Clearing a dead pet is the one step that changes a record, and the check after
 * confirmation ends the game when nobody in the tree is living.
 */
#include "game/rules/careers/RetirementNotice.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "game/rules/outcomes/DebtFollowUp.h"
#include "game/rules/People.h"
#include "game/rules/outcomes/ShortMoney.h"
#include "game/rules/outcomes/TextMarkers.h"

namespace hl {

std::string ResetTipTxt(const std::string& txt, const EventResult& r, const std::shared_ptr<TreeNode>& tree) {
  return FillNameMarkers(txt, r.RoleID, tree);
}

NoticeView BuildDeathNotice(const EventResult& r, const ConfigTables& cfg, const std::shared_ptr<TreeNode>& tree) {
  NoticeView v;
  v.mode = 1;
  // Without an event the view carries its mode and nothing else.
  if (!r.gameEvent) return v;
  v.title = r.gameEvent->Title;
  v.heads = r.RoleID;
  v.text = ResetTipTxt(r.gameEvent->EventText, r, tree);
  if (r.Golde != 0) {
    v.moneyShown = true;
    // Zero was excluded above, so below 1 means a loss: the minus sign is written by hand and the
    // amount passed without its sign.
    v.moneyLine = r.Golde < 1 ? "<color=#D71100>-$" + ShortMoney(std::llabs(r.Golde)) + "</color>"
                              : "<color=#07911C>$" + ShortMoney(r.Golde) + "</color>";
  }
  const StrList& list = r.gameEvent->ResultIndex(r.ResultID);
  int statsId = list.size() > 3 ? ConfigTables::ParseDecimal(list[3]).value_or(0) : 0;
  const GameEventStats* stats = cfg.GetEventStatsConfig(statsId);
  if (!stats) return v;
  // One icon and one number: the last stat that changes is the one shown.
  for (int s = 1; s <= 5 && s < static_cast<int>(stats->RoleStatsOne.size()); ++s)
    if (int c = stats->RoleStatsOne[static_cast<size_t>(s)]) {
      v.statType = s;
      v.statChange = c;
      // Widened before negating, since the lowest int has no positive counterpart. A change of -5
      // reads "- 5".
      v.statText = c > 0 ? "+ " + std::to_string(c) : "- " + std::to_string(-static_cast<long long>(c));
    }
  return v;
}

NoticeView BuildEndNotice(const EventResult& r, const std::shared_ptr<TreeNode>& tree) {
  NoticeView v;
  v.mode = 2;
  if (!r.gameEvent) return v;
  eng::logInfo("  --结束-- " + std::to_string(r.gameEvent->ID));
  v.title = r.gameEvent->Title;
  v.heads = r.RoleID;
  // A pet's death shows the event's own text; other events show the second entry of the chosen
  // result's list. A result outside 1 to 8 leaves the text empty.
  if (r.gameEvent->EventType == kPetDeathEventType) {
    v.text = ResetTipTxt(r.gameEvent->EventText, r, tree);
  } else if (r.ResultID >= 1 && r.ResultID <= 8) {
    const StrList& list = r.gameEvent->ResultIndex(r.ResultID);
    v.text = ResetTipTxt(list.size() > 1 ? list[1] : "", r, tree);
  }
  return v;
}

void ClearDeadPet(const EventResult& r, OutcomeState& st) {
  // The empty check must come before RoleID[0] is read; that first ID is taken as the pet's owner.
  if (!r.gameEvent || r.gameEvent->EventType != kPetDeathEventType || r.RoleID.empty()) return;
  if (PersonRef p = FindPersonRef(r.RoleID[0], st.save.roleTreeNode)) {
    // The three pet fields are reset together, so no age or death mark is left for a later pet.
    p.record->RolePetDead = 0;
    p.record->PetYear = 0;
    p.record->RolePet = 0;
    st.observer.PersonChanged(p.record->RoleID);
  }
}

AfterNotice AfterNoticeConfirmed(const EventResult& r, const std::shared_ptr<TreeNode>& tree) {
  AfterNotice a;
  // Counted when the notice is confirmed, so the deaths must already be in the tree by then.
  if (LivingCount(tree) > 0) return a;
  a.gameOver = true;
  a.gameOverEventID = event_id::GameOver;
  a.roleIds = r.RoleID;
  return a;
}

}  // namespace hl
