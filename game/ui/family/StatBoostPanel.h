#pragma once
// The member panel's road to the rewarded-advertisement boost panel: that panel
// is told the kind of boost and whom to call back with its reward.
//
// Seam: the boost panel is built apart from this one. Until its system takes a
// kind (ShowID) and a callback (Show(callback)), CanOpenStatBoost() is false and
// the member panel keeps its boost buttons hidden, so a tap never opens a panel
// that cannot close.
#include <functional>
#include <type_traits>

#include "game/ui/guide/UpStatsToAdsTipSystem.h"

namespace hl {

template <class T = UpStatsToAdsTipSystem>
constexpr bool CanOpenStatBoost() {
  return requires(T& t) {
    t.ShowID;
    t.Show([](auto, int) {});
  };
}

// Opens the boost panel for an AdsAddStats kind; `reward(kind, amount)` runs
// when the advertisement grants it. False when the panel cannot be opened.
template <class T = UpStatsToAdsTipSystem>
bool OpenStatBoost(int kind, const std::function<void(int, int)>& reward) {
  if constexpr (CanOpenStatBoost<T>()) {
    T& panel = T::Instance();
    panel.ShowID = static_cast<std::remove_cvref_t<decltype(panel.ShowID)>>(kind);
    panel.Show([reward](auto k, int amount) { reward(static_cast<int>(k), amount); });
    return true;
  } else {
    (void)kind;
    (void)reward;
    return false;
  }
}

}  // namespace hl
