#pragma once
#include <string>

#include "game/ui/panels/BaseSystem.h"

namespace hl {

// The loading screen: privacy agreement, sign-in wait and progress bar, then
// the main screen.
class LoadSystem : public BaseSystem<LoadSystem> {
 public:
  const char* className() const override { return "LoadSystem"; }

  float paneProgress = 0;

  void InitData(eng::Node* panel) override;
  void Show() override;
  void Hide() override;
  void LoadSuccess();
  void ReflushLogin();
  // What the playtime check says to the player, under the bar ("" hides it).
  void ShowPlaytimeNotice(const std::string& text);
};

}  // namespace hl
