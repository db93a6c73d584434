/*
 * Runs one advertisement at a time as a countdown of one-second timers, and slides short messages.
 * Play stores the showing and starts the first timer, and Tick rearms it until the countdown ends
 * or fails. Finish is the single way out, whether reached from Tick or from Close, so one callback
 * at most runs per showing.
 */
#include "game/ui/services/AdOverlay.h"

#include "engine/Engine.h"
#include "engine/anim/TweenManager.h"
#include "game/ui/panels/Anim.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

namespace {
const char* const kPanel = "adPanel";
}

void AdOverlay::onCreate() {
  ui::OnTap(*node(), "adPanel/card/btnClose", [this] {
    ui::Click();
    Close();
  });
}

bool AdOverlay::Play(Showing showing) {
  if (playing_) return false;
  current_ = std::move(showing);
  playing_ = true;
  left_ = current_.seconds;
  elapsed_ = 0;
  node()->setAsLastSibling();
  ui::SetActive(*node(), kPanel, true);
  ui::SetActive(*node(), "adPanel/card/uiHintRoot", current_.rewarded);
  ui::SetText(*node(), "adPanel/card/uiCountdownRoot/pill/uiCountdown",
              ui::WithArg(ui::Lang("Text_AdSeconds"), std::to_string(left_)));
  // A timer cannot be recalled, so it carries the number of its showing. Without it, closing an
  // advertisement and starting another within the second would leave two timers counting down.
  const int generation = ++generation_;
  anim::afterSeconds(node(), 1.0f, [this, generation] {
    if (generation == generation_) Tick();
  });
  return true;
}

void AdOverlay::Tick() {
  if (!playing_) return;
  --left_;
  ++elapsed_;
  // Failure is tested before completion. With 5 seconds and failAfter 3, the third tick fails with
  // 2 seconds left; with failAfter 5 it fails too, although the countdown is at 0.
  if (current_.failAfter >= 0 && elapsed_ >= current_.failAfter) return Finish(End::Failed);
  if (left_ <= 0) return Finish(End::Completed);
  ui::SetText(*node(), "adPanel/card/uiCountdownRoot/pill/uiCountdown",
              ui::WithArg(ui::Lang("Text_AdSeconds"), std::to_string(left_)));
  const int generation = generation_;
  anim::afterSeconds(node(), 1.0f, [this, generation] {
    if (generation == generation_) Tick();
  });
}

void AdOverlay::Close() {
  if (playing_) Finish(End::Closed);
}

void AdOverlay::Finish(End end) {
  playing_ = false;
  ++generation_;
  ui::SetActive(*node(), kPanel, false);
  // Moved out first: a callback may show the next advertisement.
  auto fn = std::move(end == End::Completed ? current_.completed
                      : end == End::Closed  ? current_.closed
                                            : current_.failed);
  current_ = {};
  if (fn) fn();
}

void AdOverlay::ShowToast(const std::string& text) {
  eng::Node* toast = node()->find("toast");
  if (!toast || toastShowing_) return;
  toastShowing_ = true;
  // Kept so the message returns to its starting place; otherwise each toast would begin 200 higher
  // than the last.
  const eng::Vec3 origin = toast->position;
  node()->setAsLastSibling();
  toast->setActive(true);
  ui::SetText(*toast, "Text", text);
  anim::afterFrames(node(), 1, [this, toast, origin] {
    engine()->tweens().move(toast, origin + eng::Vec3{0, 200, 0}, 0.8f).onComplete([this, toast, origin] {
      toast->setActive(false);
      toast->position = origin;
      toastShowing_ = false;
    });
  });
}

}  // namespace hl
