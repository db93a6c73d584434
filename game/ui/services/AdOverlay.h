#pragma once
// Our own advertisement: a house card over the whole screen with a countdown and
// a close button. It reports once: completed when the countdown ends, closed
// when the player closes it first, failed when told to fail.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace hl {

class AdOverlay : public eng::Cloneable<AdOverlay, eng::Behaviour> {
 public:
  const char* typeName() const override { return "AdOverlay"; }

  struct Showing {
    int seconds = 5;
    bool rewarded = true;
    int failAfter = -1;  // seconds into the countdown at which the video fails; -1 never
    std::function<void()> completed;
    std::function<void()> closed;  // the player closed it before the end
    std::function<void()> failed;  // the video failed (failAfter)
  };

  void onCreate() override;
  // False when an advertisement is already showing (the new one is not shown).
  bool Play(Showing showing);
  bool showing() const { return playing_; }
  int secondsLeft() const { return left_; }
  void Close();

  // The sliding message; ignored while one slides.
  void ShowToast(const std::string& text);
  bool toastShowing() const { return toastShowing_; }

 private:
  void Tick();
  enum class End { Completed, Closed, Failed };
  void Finish(End end);
  Showing current_;
  bool playing_ = false;
  int left_ = 0;
  int elapsed_ = 0;
  int generation_ = 0;
  bool toastShowing_ = false;
};

}  // namespace hl
