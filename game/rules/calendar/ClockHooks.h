#pragma once
// Every hook of the game clock, registered once and in this order:
//   new year:  the queue's draw slots, the love offers, the homes' effect, every person's year;
//   new month: every person's month (promotions), the money settlement;
//   new day:   the queue's daily check.
// The window and the fast years both run these; what differs between them
// (writing the save file, how a started event is played, the loan dialog) is
// the host's.
#include <span>

#include "game/rules/GameState.h"
#include "game/rules/calendar/GameClock.h"
#include "game/rules/events/DailyCheck.h"
#include "game/rules/events/FamilyRoster.h"

namespace hl {

class ClockHost {
 public:
  virtual ~ClockHost() = default;
  // The family as it stands now.
  virtual const rules::FamilyRoster& Roster() = 0;
  // Who draws the family: the tree's scene in the window, nobody in the fast years.
  virtual FamilyObserver& Scene() = 0;
  // The daily check chose an entry: play it (EventRun::Begin first). The
  // window leaves it current under its dialogs and checks again at its end;
  // the fast years play it through before returning.
  virtual void StartEvent(const rules::Dispatch& d) = 0;
  // The records changed in a way the player must not lose.
  virtual void WriteSave() {}
  // An event's screens are still playing (the window's closing fades): the clock stays held.
  virtual bool EventShowing() const { return false; }
  // The developer test mode: every queued entry is due at once.
  virtual bool TestMode() const { return false; }
  // The last loan instalment was paid: the result dialog tells the player.
  virtual void LoanRepaid() {}
  // The money or the clock's state changed: the labels follow.
  virtual void MoneyChanged() {}
};

class ClockHooks {
 public:
  // Registers the hooks on `clock`; the state and the host outlive it.
  ClockHooks(GameClock& clock, GameState& state, ClockHost& host);
  ~ClockHooks();
  ClockHooks(const ClockHooks&) = delete;
  ClockHooks& operator=(const ClockHooks&) = delete;

  // The main screen's start: an event saved as running is taken up again and
  // keeps the clock held; otherwise the clock runs. The month it starts in was
  // settled when it began.
  void Start();
  // The fast years: the clock runs from the state's date, nothing to take up.
  void StartRunning();

  // The daily check (also run when an event ends): starts what is due, then
  // the event holds the clock or the resume rule lets it go.
  void ChackEventTimeIsSure();
  // Resumes the event that was running when the game was saved.
  void StopEventTimeIsSure();
  // The monthly settlement, once per game month while the clock runs (a new
  // month and every resume of the clock reach it).
  void SettleMonth();
  // The family's monthly income (sets up a new loan's schedule, which is saved).
  int Income();

  // The year's and the month's passes over every person of the family, in
  // the family's order, whether or not the scene has drawn them yet.
  void MembersYearly();
  void MembersMonthly();

  bool started() const { return started_; }

 private:
  struct Hook {
    ClockPeriod period;
    int order;
    const char* name;
    void (ClockHooks::*run)();
  };
  // Every hook, in the order the game runs them.
  static std::span<const Hook> Hooks();

  void NewYearQueue();
  void LoveOffers();
  void HomeEffects();
  void MonthMoney();
  void Dispatch(bool resume);

  GameClock& clock_;
  GameState& s_;
  ClockHost& host_;
  bool started_ = false;
  int settledMonth_ = 0;  // the month of the last settlement
};

}  // namespace hl
