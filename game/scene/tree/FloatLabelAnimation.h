#pragma once
// The month's income rising over a member node and fading, after which the
// label goes back into the node's pool.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class TextMesh;
}

namespace hl {

class Family;

class FloatLabelAnimation : public eng::Cloneable<FloatLabelAnimation, eng::Behaviour> {
 public:
  const char* typeName() const override { return "FloatLabelAnimation"; }

  Family* uiparent = nullptr;
  float moveSpeed = 1;
  float fadeDuration = 2;
  eng::TextMesh* text = nullptr;
  eng::Vec3 localPosition;

  void Init(Family* member);
  void onEnable() override;
  void update(float dt) override;
  bool Running() const { return running_; }

 private:
  float progress_ = 0;
  bool running_ = false;
};

}  // namespace hl
