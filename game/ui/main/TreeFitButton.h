#pragma once
// The main screen's button that shows the whole family tree at once and, tapped
// again, goes back to the view the player left. Its icon says which it will do.
#include "engine/scene/Component.h"

namespace hl {

class TreeFitButton : public eng::Cloneable<TreeFitButton, eng::Behaviour> {
 public:
  const char* typeName() const override { return "TreeFitButton"; }

  void onCreate() override;
  void update(float dt) override;
  void OnBtnClickFit();

 private:
  void ShowIcon();
  eng::Node* fitIcon_ = nullptr;
  eng::Node* backIcon_ = nullptr;
};

}  // namespace hl
