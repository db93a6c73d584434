#pragma once
// Dialog systems: plain objects created on first use and bound to their panel
// once at start-up. The common open/close rules live here once.
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "game/ui/panels/BaseView.h"
#include "game/scene/GameContext.h"

namespace hl {

class SystemBase {
 public:
  virtual ~SystemBase() = default;

  eng::Node* uiPanel = nullptr;
  BaseView* baseView = nullptr;
  eng::Node* rectPanel = nullptr;
  bool isShow = false;  // a closing fade is under way

  virtual const char* className() const = 0;
  virtual void InitData(eng::Node* panel) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  bool panelActive() const { return uiPanel && uiPanel->activeSelf(); }

 protected:
  // Binding: logs "<Class> Init Panel is null!" for a missing panel. rectChild
  // names the child whose rect the opening animation scales ("" = the panel).
  bool BindPanel(eng::Node* panel, const std::string& rectChild = "");
  // Opening: activate, pause the clock, bring to front, InitPanel, then the scale
  // animation for pop-ups. `resume` applies the resume rule right after pausing.
  bool OpenPanel(bool popup, std::function<void()> continuation = {}, bool resume = true);
  // Closing of a pop-up: fade out, then deactivate, restore colours, resume rule
  // (unless `resume` is false), the caller's action.
  void ClosePopup(std::function<void()> action = {}, bool resume = true);
  // Closing of a full-screen screen: no fade.
  void CloseFullScreen(bool resume = true);
};

template <class T>
class BaseSystem : public SystemBase {
 public:
  static T& Instance() { return GameContext::current().system<T>(); }
};

// A pop-up dialog with the common behaviour only; later screens extend it.
template <class T>
class PopupSystem : public BaseSystem<T> {
 public:
  void InitData(eng::Node* panel) override { this->BindPanel(panel); }
  void Show() override { this->OpenPanel(true); }
  void Hide() override { this->ClosePopup(); }
};

}  // namespace hl

namespace hl {

// A full-screen screen with the common behaviour only (no open animation, no fade).
template <class T>
class FullScreenSystem : public BaseSystem<T> {
 public:
  void InitData(eng::Node* panel) override { this->BindPanel(panel); }
  void Show() override { this->OpenPanel(false); }
  void Hide() override { this->CloseFullScreen(); }
};

}  // namespace hl
