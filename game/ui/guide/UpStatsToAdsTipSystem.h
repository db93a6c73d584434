#pragma once
// The boost dialog: a rewarded advertisement for +5 to a member's stat, hearts
// or money. The caller picks the kind (ShowID) and says what the reward does.
#include <functional>

#include "game/ui/panels/BaseSystem.h"

namespace hl {

class UpStatsToAdsTipSystem : public PopupSystem<UpStatsToAdsTipSystem> {
 public:
  const char* className() const override { return "UpStatsToAdsTipSystem"; }
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }

  // Takes the AdsAddStats kind and the amount.
  using Reward = std::function<void(int, int)>;
  int ShowID = 0;  // an AdsAddStats value
  Reward action;   // kept for a later opening without one

  using PopupSystem<UpStatsToAdsTipSystem>::Show;
  void Show(Reward callback) {
    if (callback) action = std::move(callback);
    Show();
  }
  // A watched advertisement's reward, handed to the stored callback.
  void ReflushRoleStats(int showID, int addStats) {
    if (action) action(showID, addStats);
  }
};

}  // namespace hl
