/*
 * Steps through the frames of a loaded animation and puts each on the node's Image. Load fetches
 * the frames, Play rewinds and makes the picture visible, and update then turns elapsed time into
 * frame changes until Stop.
 */
#include "game/ui/panels/AnimatedImage.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace hl {

void AnimatedImage::Load(const std::string& path) {
  anim_ = engine() ? engine()->animation(path) : nullptr;
  frame_ = 0;
  if (anim_ && !anim_->frames.empty()) showFrame(0);
}

void AnimatedImage::Play() {
  playing_ = anim_ && !anim_->frames.empty();
  frame_ = 0;
  elapsedMs_ = 0;
  if (playing_) showFrame(0);
  // The picture stays transparent unless frames play, so a missing GIF shows nothing.
  if (auto* img = node()->getComponent<eng::Image>()) img->color.a = playing_ ? 1.0f : 0.0f;
}

void AnimatedImage::Stop() {
  playing_ = false;
  if (auto* img = node()->getComponent<eng::Image>()) img->color.a = 0;
}

// Callers must make sure that anim_ is set and i is below the frame count; neither is checked
// here.
void AnimatedImage::showFrame(size_t i) {
  if (auto* img = node()->getComponent<eng::Image>()) img->setSprite(anim_->frames[i]);
}

void AnimatedImage::update(float dt) {
  if (!playing_) return;
  elapsedMs_ += dt * 1000.0f;
  int delay = anim_->delaysMs.empty() ? 100 : anim_->delaysMs[frame_ % anim_->delaysMs.size()];
  if (delay <= 0) delay = 100;
  // A slow frame can pass several pictures: with a delay of 40 ms and 100 ms gathered, two steps
  // are taken and 20 ms stay for the next update.
  while (elapsedMs_ >= static_cast<float>(delay)) {
    elapsedMs_ -= static_cast<float>(delay);
    frame_ = (frame_ + 1) % anim_->frames.size();
    showFrame(frame_);
  }
}

}  // namespace hl
