/*
 * Forwards the game's tweens and delayed calls to the engine found through the current
 * GameContext. Tweens go to the tween manager and timed calls to the sequences, so a game context
 * must exist before any of these functions is called.
 */
#include "game/ui/panels/Anim.h"

#include "engine/Engine.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/GameContext.h"

namespace hl::anim {

namespace {
eng::Engine& E() { return GameContext::current().engine(); }
}  // namespace

// A null target returns without running done, here and in the other tweens. Code that waits for a
// completion has to check its target first, as StartPanelAnimator does before it calls this.
void scaleTo(eng::Node* node, eng::Vec3 to, float seconds, Ease ease, std::function<void()> done) {
  if (!node) return;
  E().tweens().scale(node, to, seconds).setEase(ease).onComplete(std::move(done));
}

void rotateTo(eng::Node* node, float degrees, float seconds, std::function<void()> done) {
  if (!node) return;
  E().tweens().rotate(node, degrees, seconds).onComplete(std::move(done));
}

void fadeText(eng::Text* text, float alpha, float seconds, Ease ease, std::function<void()> done) {
  if (!text) return;
  E().tweens().alpha(text, alpha, seconds).setEase(ease).onComplete(std::move(done));
}

void fadeImage(eng::Image* image, float alpha, float seconds, Ease ease, std::function<void()> done) {
  if (!image) return;
  E().tweens().alpha(image, alpha, seconds).setEase(ease).onComplete(std::move(done));
}

void afterFrames(eng::Node* owner, int frames, std::function<void()> fn) {
  E().sequences().afterFrames(owner, frames, std::move(fn));
}

void afterSeconds(eng::Node* owner, float seconds, std::function<void()> fn) {
  E().sequences().after(owner, seconds, std::move(fn));
}

}  // namespace hl::anim
