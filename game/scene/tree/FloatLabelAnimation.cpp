/*
 * Runs one floating income label: Init fills in the text and starts it, update raises and fades
 * it, and at the end the label goes back to its member's pool.
 */
#include "game/scene/tree/FloatLabelAnimation.h"

#include <cstdlib>
#include <string>

#include "engine/scene/Node.h"
#include "engine/world/TextMesh.h"
#include "game/scene/tree/Family.h"

namespace hl {

void FloatLabelAnimation::Init(Family* member) {
  uiparent = member;
  localPosition = node()->position;
  if (!text) text = node()->getComponent<eng::TextMesh>();
  const RoleBaseData* r = member ? member->record() : nullptr;
  // Widened to 64 bits before adding, so two large int amounts cannot overflow.
  long long a = r ? static_cast<long long>(r->RoleEconomy) + r->RoleRewardMoney : 0;
  if (a != 0 && text) {
    text->richText = true;
    text->text = a < 0 ? "<color=#A2002A>-$" + std::to_string(-a) + "</color>"
                       : "<color=#338F1A>+$" + std::to_string(a) + "</color>";
  }
  if (text) text->color.a = 1;
  progress_ = 0;
  running_ = true;
}

void FloatLabelAnimation::onEnable() { node()->position = {0, 0, 0}; }

void FloatLabelAnimation::update(float dt) {
  if (!running_) return;
  // The run ends at 0.4, not 1: with a fadeDuration of 2 that is about 0.8 seconds, with alpha
  // down to roughly 0.72.
  if (progress_ < 0.4f) {
    // Up on the screen is +z on the tree's plane.
    node()->position.z += moveSpeed * 0.03f;
    progress_ += dt / fadeDuration;
    if (text) text->color.a = 1 - 0.7f * progress_;
    return;
  }
  running_ = false;
  if (uiparent) uiparent->ReturnFloatLabel(node());
  node()->setActive(false);
  node()->position = {0, 0, 0};
}

}  // namespace hl
