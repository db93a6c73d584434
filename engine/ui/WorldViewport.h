#pragma once
// Marks the part of the canvas the world is seen through: while its node is
// active, the camera draws the world inside the node's rect only, centred there,
// so the tree never shows under the panel's bars and buttons.
#include "engine/scene/Component.h"

namespace eng {

class WorldViewport : public Cloneable<WorldViewport, Behaviour> {
 public:
  const char* typeName() const override { return "WorldViewport"; }
  void onEnable() override { apply(); }
  void update(float) override { apply(); }
  void onDisable() override;

 private:
  void apply();
};

}  // namespace eng
