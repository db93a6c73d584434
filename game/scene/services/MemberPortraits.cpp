/*
 * Builds a sprite table keyed by portrait number, then serves lookups from it without loading
 * anything itself, so a lookup before the load finds no id and returns null. GetRolePhase turns an
 * age into 0 to 4, which are the positions in each number's five-entry list.
 */
#include "game/scene/services/MemberPortraits.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/scene/GameContext.h"

namespace hl {

void MemberPortraits::LoadRoleIconSprite() {
  eng::Engine* e = &GameContext::current().engine();
  for (int n = 1; n <= 5; ++n) {
    std::vector<RoleIconImg> list;
    for (int p = 1; p <= 5; ++p) {
      RoleIconImg img;
      img.ID = n;
      // Names count phases from 1 while list positions start at 0: n = 3, p = 2 gives "nan_3_2_1"
      // for the living boy, found later as phase 1 of id 3.
      std::string tail = std::to_string(n) + "_" + std::to_string(p) + "_";
      img.BoyLiveing = e->sprite("touxiang/nan/nan_" + tail + "1");
      img.BoyDead = e->sprite("touxiang/nan/nan_" + tail + "2");
      img.GirlLiveing = e->sprite("touxiang/nv/nv_" + tail + "1");
      img.GirlDead = e->sprite("touxiang/nv/nv_" + tail + "2");
      list.push_back(std::move(img));
    }
    _RoleIconSprite[n] = std::move(list);
  }
}

eng::SpriteRef MemberPortraits::GetIconSpriteIndex(int roleSex, int rolePhase, int roleSpriteId,
                                                   bool bLiveing) const {
  auto it = _RoleIconSprite.find(roleSpriteId);
  if (it == _RoleIconSprite.end()) {
    eng::logError("角色头像 id 错误, " + std::to_string(roleSpriteId));
    return nullptr;
  }
  // Unlike an unknown id, a phase outside the list returns null without logging.
  if (rolePhase < 0 || rolePhase >= static_cast<int>(it->second.size())) return nullptr;
  const RoleIconImg& img = it->second[static_cast<size_t>(rolePhase)];
  if (roleSex == 0) return bLiveing ? img.BoyLiveing : img.BoyDead;
  return bLiveing ? img.GirlLiveing : img.GirlDead;
}

int MemberPortraits::GetRolePhase(int roleyear) {
  if (roleyear < 6) return 0;
  if (roleyear < 18) return 1;
  if (roleyear <= 21) return 2;
  if (roleyear < 60) return 3;
  return 4;
}

}  // namespace hl
