#include "game/shell/AutoPlayer.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/Game.h"
#include "game/ui/buildings/HoseSystem.h"
#include "game/ui/careers/WorkInterViewTipSystem.h"
#include "game/ui/careers/WorkTuiXiuTipSystem.h"
#include "game/ui/flow/EventFlow.h"
#include "game/ui/events/WorkJiLieTipSystem.h"
#include "game/ui/events/WorkResultTipSystem.h"
#include "game/ui/save/CreaterFamilySystem.h"
#include "game/ui/save/SaveNoticeSystem.h"

namespace hl {

namespace {

// The buttons that answer a dialog: options, confirms and the special forms'
// buttons; not the heads, which open the member panel.
bool IsAnswer(const std::string& name) {
  for (const char* prefix : {"option", "btnSure", "btnDeadSure", "uiBtn5", "uiBtn7", "uiBtn8", "uiBtnsure8",
                             "btnBoy", "btnGirl", "btnStart", "btnConfirm"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

void Collect(eng::Node& n, std::vector<eng::Node*>& out) {
  if (!n.activeInHierarchy()) return;
  auto* b = n.getComponent<eng::Button>();
  if (b && b->interactable && IsAnswer(n.name())) out.push_back(&n);
  for (const auto& c : n.children()) Collect(*c, out);
}

SystemBase* OpenDialog() {
  // The file notice first: it lies over every other dialog and takes their taps.
  SystemBase* dialogs[] = {&SaveNoticeSystem::Instance(), &WorkResultTipSystem::Instance(), &WorkTuiXiuTipSystem::Instance(),
                           &WorkInterViewTipSystem::Instance(), &WorkJiLieTipSystem::Instance(),
                           &CreaterFamilySystem::Instance()};
  for (SystemBase* s : dialogs)
    if (s->panelActive() && !s->isShow) return s;
  return nullptr;
}

}  // namespace

eng::Node* AutoPlayer::PickEventOption(const std::vector<eng::Node*>& buttons) {
  const rules::EventRun* run = Game::current().system<EventFlow>().run();
  if (!run || (run->form() != rules::EventForm::Options && run->form() != rules::EventForm::Interview))
    return nullptr;
  const size_t i = rules::PickAnswer(choice_, *run, GameContext::current().state().tables, rng_);
  for (eng::Node* b : buttons)
    if (b->name() == "option" + std::to_string(i + 1)) return b;
  return nullptr;
}

eng::Node* AutoPlayer::PickButton(eng::Engine&) {
  SystemBase* open = OpenDialog();
  if (!open) {
    waitingOn_ = nullptr;
    return nullptr;
  }
  std::vector<eng::Node*> buttons;
  Collect(*open->uiPanel, buttons);
  // Lists of buttons pop in one at a time: wait until they are all there.
  if (open->uiPanel != waitingOn_ || buttons.size() != lastCount_) {
    waitingOn_ = open->uiPanel;
    lastCount_ = buttons.size();
    settled_ = 0;
    return nullptr;
  }
  if (++settled_ < 15 || buttons.empty()) return nullptr;
  settled_ = 0;
  if (open == &CreaterFamilySystem::Instance()) {
    auto named = [&](const std::string& n) -> eng::Node* {
      for (eng::Node* b : buttons)
        if (b->name() == n) return b;
      return nullptr;
    };
    bool girl = choice_ == Choice::Random && rng_() % 2 == 1;
    eng::Node* pick = sexChosen_ ? named("btnStart") : named(girl ? "btnGirl" : "btnBoy");
    sexChosen_ = !sexChosen_;
    return pick;
  }
  if (open == &WorkJiLieTipSystem::Instance() || open == &WorkInterViewTipSystem::Instance())
    if (eng::Node* option = PickEventOption(buttons)) return option;
  // A notice or a result: its first button, as the self-played years take it.
  return buttons.front();
}

void AutoPlayer::BeforeFrame(eng::Engine& engine) {
  if (pressed_) {
    engine.input().pointerRelease(at_);
    pressed_ = false;
    return;
  }
  // The building screen has no way back of its own yet: leave it as a player would.
  HoseSystem& hose = HoseSystem::Instance();
  if (hose.panelActive() && !hose.isShow) {
    hose.Hide();
    return;
  }
  eng::Node* button = PickButton(engine);
  if (!button) return;
  at_ = engine.events().screenPointOf(*button);
  engine.input().pointerPress(at_);
  pressed_ = true;
  ++taps_;
  eng::logInfo("autoplay: " + button->name());
}

}  // namespace hl
