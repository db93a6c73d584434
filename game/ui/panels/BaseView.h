#pragma once
#include "engine/scene/Component.h"

namespace hl {

// The view component on a panel: fills the panel from the current state and
// cleans up when it closes.
class BaseView : public eng::Behaviour {
 public:
  virtual void InitPanel() {}
  virtual void Hide() {}
};

// A view with nothing of its own yet; panels whose screens come later use it.
class PlainView : public eng::Cloneable<PlainView, BaseView> {
 public:
  const char* typeName() const override { return "PlainView"; }
};

}  // namespace hl
