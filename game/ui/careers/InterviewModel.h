#pragma once
// What the job interview shows: the member, the offer with its salary and its
// requirements (met or not), and the event's options. Filled by the career rules.
#include <functional>
#include <string>
#include <vector>

#include "game/rules/careers/InterviewOffer.h"
#include "game/ui/parts/EventDialogModel.h"
#include "game/ui/parts/HeadModel.h"

namespace hl {

struct InterviewModel {
  std::string title;
  std::string text;  // "xx" is the member's name
  HeadModel member;
  InterviewOffer offer;  // its lines come from the career rules, each requirement met or not
  std::vector<EventOptionModel> options;
  std::function<void(int)> onOption;
  std::function<void(int)> onHead;
};

}  // namespace hl
