#pragma once
// The few animation and timing calls the game makes, in one place, so panels
// and members read the same everywhere.
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace eng {
class Text;
class Image;
}  // namespace eng

namespace hl::anim {

using eng::Ease;

// Scale tween on a node's local scale; `done` runs when it completes.
void scaleTo(eng::Node* node, eng::Vec3 to, float seconds, Ease ease, std::function<void()> done = {});
// Rotation tween (degrees about the screen axis), linear.
void rotateTo(eng::Node* node, float degrees, float seconds, std::function<void()> done = {});
// Alpha tweens on a text or a picture.
void fadeText(eng::Text* text, float alpha, float seconds, Ease ease, std::function<void()> done = {});
void fadeImage(eng::Image* image, float alpha, float seconds, Ease ease, std::function<void()> done = {});

// Timed calls owned by a node: they never run once it is gone or inactive.
void afterFrames(eng::Node* owner, int frames, std::function<void()> fn);
void afterSeconds(eng::Node* owner, float seconds, std::function<void()> fn);

}  // namespace hl::anim
