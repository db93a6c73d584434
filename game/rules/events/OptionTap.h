#pragma once
// What a tapped option does: records a school choice, asks for a rewarded
// advertisement, jumps to another event, or is resolved by the roll.
#include <memory>
#include <vector>

#include "game/rules/tables/ConfigTables.h"
#include "game/rules/MessageLog.h"
#include "game/model/SaveRecords.h"

namespace hl::rules {

// The school events record the chosen school on the member (a family-line
// member; a spouse chooses nothing). True when something was recorded.
bool RecordSchoolChoice(const GameEvent& ev, size_t i, FamilyData& member, const ConfigTables& cfg, int year);

struct TapOutcome {
  enum class Kind {
    Resolve,        // roll the option and apply its result list
    AdThenReopen,   // rewarded advertisement; on success the dialog opens anew
    AdThenResolve,  // rewarded advertisement; on success the option is resolved
    Nothing,        // a job-search jump with no participant on the tree
    JumpFindWork,   // close and start `target` on the first participant; the entry stays current
    GiveUp,         // bankruptcy given up: close, queue `queued` if set, finish the event
    Jump,           // close, queue `queued`, finish the current event
  };
  Kind kind = Kind::Resolve;
  int target = 0;
  std::shared_ptr<TriggerEventData> queued;
};

struct TapInputs {
  const GameEvent& ev;
  size_t index;
  int coseGold;                   // the option's money, as built
  const std::vector<int>& roles;  // the dialog's participants
  bool participantsOnTree;
  long long& money;      // the family's balance
  PlayerSaveData& save;  // loanMoney
  const ConfigTables& cfg;
  int year;
  std::string (*shortMoney)(long long);
  MessageLog& log;
};
TapOutcome OnBtnTipOver(TapInputs in);

// After the advertisement of an AdThen… outcome.
enum class AdFollowUp { Reopen, Resolve, StayOpen };
AdFollowUp AfterRewardedAd(TapOutcome::Kind kind, bool success);

}  // namespace hl::rules
