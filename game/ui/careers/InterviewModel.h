#pragma once
// What the job interview shows: the member, the offer with its salary and its
// requirements (met or not), and the event's options. Filled by the career rules.
#include <functional>
#include <string>
#include <vector>

#include "game/ui/events/EventDialogModel.h"
#include "game/ui/events/HeadModel.h"

namespace hl {

struct InterviewOffer {
  std::string professionName;
  std::string postName;
  long long salary = 0;
  int requiredProficiency = 0;
  bool proficiencyMet = true;
  bool anySpecialty = true;  // the post needs no particular major
  std::string specialtyName;
  bool specialtyMet = true;
  bool anyCollege = true;
  std::string collegeName;
  bool collegeMet = true;
};

struct InterviewModel {
  std::string title;
  std::string text;  // "xx" is the member's name
  HeadModel member;
  InterviewOffer offer;
  std::vector<EventOptionModel> options;
  std::function<void(int)> onOption;
  std::function<void(int)> onHead;
};

}  // namespace hl
