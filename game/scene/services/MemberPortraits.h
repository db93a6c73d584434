#pragma once
// The member portraits: five portrait numbers, each in five age phases, a boy's
// and a girl's picture, living and dead. Loaded once at start; not saved.
#include <map>
#include <vector>

#include "engine/render/Sprite.h"

namespace hl {

// The portraits of one portrait number and one age phase.
struct RoleIconImg {
  int ID = 0;
  eng::SpriteRef BoyLiveing, BoyDead, GirlLiveing, GirlDead;
};

class MemberPortraits {
 public:
  std::map<int, std::vector<RoleIconImg>> _RoleIconSprite;

  void LoadRoleIconSprite();
  eng::SpriteRef GetIconSpriteIndex(int roleSex, int rolePhase, int roleSpriteId, bool bLiveing) const;
  // The portrait's age phase of an age: 0 under 6, 1 under 18, 2 to 21, 3 under 60, 4 older.
  static int GetRolePhase(int roleyear);
};

}  // namespace hl
