/*
 * Dresses a portrait node from a HeadModel and wires its tap to report the person's role id.
 */
#include "game/ui/parts/HeadIcon.h"

#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

void HeadIcon::InitEventHeadIcon(const HeadModel& person, std::function<void(int)> onTap) {
  person_ = person;
  eng::Node& root = *node();
  // Death outranks sex in choosing the background; among the living, 1 gives the girl's and any
  // other value the boy's.
  if (auto* bg = root.getComponent<eng::Image>())
    bg->setSprite(!person.alive ? "family/node_bg_dark" : person.sex == 1 ? "family/node_bg_girl" : "family/node_bg_boy");
  // When no sprite is found, the icon keeps the picture it already has.
  if (auto* icon = eng::findComponent<eng::Image>(root, "uiIcon"))
    if (auto sprite = PlayerPrefsMgr::Instance().GetIconSpriteIndex(person.sex, person.phase, person.icon,
                                                                    person.alive))
      icon->setSprite(sprite);
  ui::SetText(root, "uiDitu/uiName", person.name);
  ui::SetActive(root, "uiDitu", !person.name.empty());
  // The handler keeps its own copy of the id, so it doesn't depend on the caller's model staying
  // alive.
  int id = person.roleId;
  ui::OnTap(root, "", [onTap = std::move(onTap), id] {
    ui::Click();
    if (onTap) onTap(id);
  });
}

}  // namespace hl
