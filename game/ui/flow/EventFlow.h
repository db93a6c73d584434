#pragma once
// The screens of one life event, played as one sequence: the camera glides to
// the member, the node pops, the event dialog asks, the result dialog or notice
// shows what changed, and the queue moves on. Every decision is the event rules'
// (rules::EventRun); this only presents their steps and reports the taps.
#include <memory>

#include "engine/anim/Sequence.h"
#include "game/rules/events/EventRun.h"
#include "game/rules/love/LoveOffers.h"

namespace hl {

class EventFlow {
 public:
  EventFlow();
  ~EventFlow();
  EventFlow(const EventFlow&) = delete;
  EventFlow& operator=(const EventFlow&) = delete;

  // Takes what the queue chose; false when there is nothing to show (the
  // entry was finished by the rules and the queue looks again).
  bool Start(const rules::Dispatch& d);
  bool playing() const { return playing_; }
  rules::EventRun& run();
  // Buys a love offer through the love rules and, when bought, shows what it
  // changed in the result dialog. A refused purchase changes nothing.
  LovePurchase BuyLoveOffer(LoveEvent& offer);

 private:
  struct World;
  eng::Sequence Play(std::shared_ptr<int> alive);
  std::unique_ptr<World> world_;
  bool playing_ = false;
  std::shared_ptr<int> alive_;  // the sequence's callbacks check it is still the same play
};

}  // namespace hl
