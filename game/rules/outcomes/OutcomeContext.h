#pragma once
// The working state of one outcome while its handlers run.
#include <initializer_list>
#include <string>
#include <vector>

#include "game/rules/outcomes/EventResult.h"
#include "game/rules/outcomes/OutcomeState.h"
#include "game/rules/People.h"

namespace hl {

// What the tapped option brought with it (its shown cost and drawn names).
struct ChosenOption {
  int coseGold = 0;
  std::string SpecialtyName;   // a college major or a baby's name
  std::string ProfessionName;
};

struct OutcomeContext {
  OutcomeContext(const GameEvent& e, int ri, OutcomeState& s, const ChosenOption& option);

  const GameEvent& event;
  int RI;
  const StrList& over;  // the applied result list
  OutcomeState& st;
  EventResult result;
  int coseGold;
  const GameEventStats* stats = nullptr;
  WorkPost retireePost;  // the post a retiree left, kept for the route
  bool done = false;     // a handler ended the outcome

  EventType type() const { return static_cast<EventType>(event.EventType); }
  bool isEvent(std::initializer_list<int> ids) const;
  bool riIn(std::initializer_list<int> ris) const;
  int element(size_t i) const;

  // Participant i (0-based) of the result's list.
  PersonRef person(size_t i) const;
  // Pays m (when not 0) with a message-log line starting with `logPrefix`.
  void Pay(int m, const char* logPrefix);
  void OpenResult(int panel);
  void End(NextDialog next);
  void Changed(const PersonRef& p) const;
};

}  // namespace hl
