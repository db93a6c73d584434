#pragma once
// The job interview's offer: a post in a profession with a rolled salary and
// its requirements, each met or not (the text's own colour says which).
#include <string>

#include "game/rules/tables/ConfigTables.h"
#include "game/model/SaveRecords.h"

namespace eng {
class Random;
}

namespace hl {

struct InterviewRequirement {
  std::string text;
  bool met = true;
};

struct InterviewOffer {
  int dincHy = 0;     // ID of the occupation row
  int _listHy = 0;    // its Profession
  int WorkMoney = 0;  // the rolled salary
  std::string professionLine, postLine, salaryLine, requirementsHeading;
  InterviewRequirement proficiency, college, specialty;
  explicit operator bool() const { return dincHy != 0; }
};

// The offer in the member's own profession; empty (logged) when the member's
// occupation names no row.
InterviewOffer FirstInterviewOffer(const RoleBaseData& member, const ConfigTables& cfg, eng::Random& rng,
                                   LanguageType language);
// After a rewarded advertisement: 1 = the same row again, 2 = another row.
void RerollInterviewOffer(InterviewOffer& offer, int reflushid, const RoleBaseData& member, const ConfigTables& cfg,
                          eng::Random& rng, int buildBaby, LanguageType language);

// "{0}" in a language text replaced by `arg`.
std::string FormatText(std::string text, const std::string& arg);

}  // namespace hl
