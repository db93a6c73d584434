#pragma once
// The backend behind the advertising and sign-in facade. The game ships one:
// local services of our own (game/ui/services), whose outcomes are settings.
#include <functional>
#include <string>

namespace hl {

class ADBase {
 public:
  virtual ~ADBase() = default;
  bool bLogin = false;  // signed in and allowed to play

  virtual void InitAD() = 0;
  virtual void Login() = 0;
  // Runs `action` when the advertisement starts, not when it ends.
  virtual void ShowInter(std::function<void()> action) = 0;
  // `success` once for a completed advertisement, `fail` once when none could be
  // shown or it did not complete. `closed`, when given, runs instead of `fail`
  // for one the player closed early (no reward and no error).
  virtual void ShowReward(std::function<void()> success, std::function<void()> fail,
                          std::function<void()> closed) = 0;
  // The short sliding message ("广告加载失败"); not shown again while one slides.
  virtual void ShowToast(const std::string& text) = 0;
};

}  // namespace hl
