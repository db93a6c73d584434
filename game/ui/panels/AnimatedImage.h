#pragma once
// Plays an animated picture (GIF) on the Image of its node.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace hl {

class AnimatedImage : public eng::Cloneable<AnimatedImage, eng::Behaviour> {
 public:
  const char* typeName() const override { return "AnimatedImage"; }

  void Load(const std::string& path);
  void Play();
  void Stop();
  bool playing() const { return playing_; }
  void update(float dt) override;

 private:
  void showFrame(size_t i);
  eng::AnimationRef anim_;
  bool playing_ = false;
  size_t frame_ = 0;
  float elapsedMs_ = 0;
};

}  // namespace hl
