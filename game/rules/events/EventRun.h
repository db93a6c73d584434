#pragma once
// One life event from its dispatch to its end, as rules over the game state:
// who takes part, what the options show, what a tap does, the outcome and the
// finish. Every random draw of an event is made here, in one order, so a run
// with a screen and a run without one play the same game. The screens only
// present the steps (camera, pop, dialogs) and report the taps.
#include <functional>
#include <string>
#include <vector>

#include "game/rules/GameState.h"
#include "game/rules/careers/InterviewOffer.h"
#include "game/rules/careers/Promotion.h"
#include "game/rules/events/DailyCheck.h"
#include "game/rules/events/OptionRoll.h"
#include "game/rules/events/OptionTap.h"
#include "game/rules/outcomes/EventResult.h"
#include "game/rules/outcomes/OutcomeContext.h"

namespace hl::rules {

// How the event is shown.
enum class EventForm {
  None,         // nothing to show (the entry was dropped or the draw gave nothing)
  Options,      // the event dialog with its option buttons
  CrowdedHome,  // go to the building screen, or stay
  GameOver,     // its only button starts a new family
  PetDeath,     // the end notice of a pet
  Promotion,    // the promotion notice: the raise is applied when it opens
  Interview,    // the job interview: an offer to apply for, decline or swap by an advertisement
};

struct EventOption {
  std::string label;  // the option text with its amounts or its drawn name filled in
  OptionView view;
  std::string drawnName;  // a profession, a college major or a baby's name the option offers
  bool isProfession = false;
  bool matchesMajor = false;  // the profession the member's college major leads to: marked on the button
};

// What a tap leads to.
enum class EventStep {
  Result,    // `result` is to be shown (its `next` says by which dialog)
  WatchAd,   // a rewarded advertisement first; then AfterAd
  Reopen,    // the same event dialog again (fresh amounts)
  StayOpen,  // nothing happened: the dialog keeps its buttons
  Finished,  // the event is over (a jump or nothing to apply): look for the next
};

class EventRun {
 public:
  EventRun(GameState& gs, OutcomeState& outcome) : gs_(gs), os_(outcome) {}

  // The spouse of an unmarried member about to marry is made by whoever owns
  // person ids and the tree's nodes; it must exist before the participants.
  std::function<void(int roleId)> makeSpouse = [](int) {};
  bool testMode = false;
  // A roster of the tree its owner keeps current (rebuilt when a child or a
  // spouse joins or leaves); without it each step reads the tree anew.
  std::function<const FamilyRoster*()> sharedRoster;

  // The queue's daily check and the resume after loading, over the state.
  Dispatch Check(int today, bool dialogOpen);
  Dispatch Resume();

  // Takes what the queue chose. False when there is nothing to show: a
  // dropped entry or an empty draw slot is finished and the caller checks again.
  bool Begin(const Dispatch& d, int today);

  EventForm form() const { return form_; }
  const GameEvent* event() const { return event_; }
  int roleId() const { return roleId_; }
  // Whom the camera goes to: the member, or for the naming event the newborn.
  int cameraTarget() const { return cameraTarget_; }
  const std::vector<int>& participants() const { return participants_; }
  const std::vector<EventOption>& options() const { return options_; }
  const EventResult& result() const { return result_; }
  // The raise a promotion notice shows (form Promotion).
  const PromotionRaise& promotion() const { return promotion_; }
  // The current offer of a job interview (form Interview).
  const InterviewOffer& interviewOffer() const { return offer_; }
  // Whether the current entry is still running (a jump to a job search keeps it).
  bool running() const { return form_ != EventForm::None; }

  EventStep Choose(size_t index);
  // The buttons of the dialog now open, and those that left it open since it
  // was last built (a tapped option that changed nothing).
  size_t buttonCount() const;
  const std::vector<bool>& spentOptions() const { return spent_; }
  // The options whose advertisement brought the dialog back with new amounts
  // or a new offer, since the event began.
  const std::vector<bool>& reopenedOptions() const { return reopened_; }
  EventStep AfterAd(bool success);
  // Confirming the result dialog or a notice: follow-ups, then the entry ends.
  void Confirm();
  // Ends the current entry (it leaves every list) and writes the save.
  void Finish();

 private:
  // The current entry leaves the queue (and the save is written); the run
  // itself may still show its last dialog.
  void EndEntry();
  void BuildOptions();
  bool BeginInterview();
  EventStep ChooseInterview(size_t index);
  EventStep ChooseOption(size_t index);
  EventStep AfterTap(size_t index, EventStep step);
  void MarkReopened(size_t index);
  // An entry that cannot go on: logged as dropped, then finished.
  void Drop(int eventId);
  EventStep Resolve(size_t index);
  const FamilyRoster& Roster(FamilyRoster& own) const;

  GameState& gs_;
  OutcomeState& os_;
  EventForm form_ = EventForm::None;
  const GameEvent* event_ = nullptr;
  int roleId_ = 0;
  int cameraTarget_ = 0;
  std::vector<int> participants_;
  std::vector<EventOption> options_;
  std::vector<bool> spent_;
  std::vector<bool> reopened_;
  TapOutcome::Kind pendingAd_ = TapOutcome::Kind::Resolve;
  size_t pendingIndex_ = 0;
  EventResult result_;
  PromotionRaise promotion_;
  InterviewOffer offer_;
  int pendingReroll_ = 0;  // the interview's advertisement: 1 the same row again, 2 another row
};

}  // namespace hl::rules
