#pragma once
// What a dialog shows of one person taking part: filled by whoever opens the
// dialog from the person's record, so views never read the tree themselves.
#include <string>

namespace hl {

struct HeadModel {
  int roleId = 0;
  std::string name;  // "" for a newborn not yet named: the name plate is hidden
  int sex = 0;       // RoleSex
  int phase = 3;     // RolePhase 0..4 (PlayerPrefsMgr::GetRolePhase)
  int icon = 1;      // portrait number
  bool alive = true;
  // False for a participant the tree does not hold: the list keeps its place
  // (the name markers count by position) but no head is drawn for it.
  bool present = true;
};

}  // namespace hl
