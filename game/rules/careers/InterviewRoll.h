#pragma once
// The job interview's buttons: what a tap does, the chance shown, the roll and
// what a passed or failed interview changes.
#include "game/model/EventIds.h"
#include "game/rules/careers/InterviewOffer.h"
#include "game/rules/outcomes/EventResult.h"
#include "game/rules/outcomes/OutcomeState.h"

namespace hl {

enum class InterviewTap { RerollSameRow, RerollOtherRow, Decline, Apply };
InterviewTap InterviewTapOf(const GameEvent& event, int optionIndex);

// The member's chance against a chance row, before the cap of 100.
int GetBtnChance(const RoleBaseData& member, const GameEventChance& row);
// The label's chance of option `index`: capped at 100; -1 when the option
// shows none, or its chance row is missing (logged).
int InterviewButtonChance(const GameEvent& event, int index, const RoleBaseData& member, const ConfigTables& cfg);

struct InterviewRollResult {
  int ResultIndex = 0;           // 1 passed, 2 failed, 0 nothing (an option that is not rolled)
  const StrList* list = nullptr;
};
InterviewRollResult RollInterview(const GameEvent& event, int index, int btnLv, const RoleBaseData& member,
                                  OutcomeState& st);

// A missing stats row changes nothing and leaves the dialog open (StayOpen).
EventResult ApplyInterview(const GameEvent& event, const InterviewRollResult& roll, int roleId,
                           const InterviewOffer& offer, OutcomeState& st);

}  // namespace hl
