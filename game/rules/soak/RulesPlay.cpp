/*
 * Advances the game clock day by day while standing between the state and its former observer,
 * which gets each notice passed on and is put back by the destructor. A child or spouse change
 * drops the cached roster, and roster() rebuilds it when next asked.
 */
#include "game/rules/soak/RulesPlay.h"

namespace hl::soak {

RulesPlay::RulesPlay(GameState& state, EventPlayer player)
    : s_(state), next_(&state.observer()), player_(std::move(player)) {
  s_.SetObserver(this);
  clock_.date = GameDate::Unpack(state.values.ResertRoleFamilyTime());
  clock_.dateChanged = [this](const GameDate& d) { s_.values.SetResertRoleFamilyTime(d.Packed()); };
  hooks_.emplace(clock_, s_, static_cast<ClockHost&>(*this));
  hooks_->StartRunning();
}

RulesPlay::~RulesPlay() {
  hooks_.reset();
  s_.SetObserver(next_);
}

void RulesPlay::ChildAdded(int parentId, int childId) {
  roster_.reset();
  next_->ChildAdded(parentId, childId);
}

void RulesPlay::SpouseChanged(int memberId) {
  roster_.reset();
  next_->SpouseChanged(memberId);
}

const rules::FamilyRoster& RulesPlay::roster() {
  if (!roster_) roster_ = rules::FamilyRoster::FromTree(s_.save->roleTreeNode);
  return *roster_;
}

void RulesPlay::StartEvent(const rules::Dispatch& d) {
  const int played = player_(s_, d);
  if (played != 0 && eventPlayed) eventPlayed(played);
}

void RulesPlay::PlayYear() {
  // `halted` is asked before each day, so a family that ends on day 100 leaves the date there.
  for (int day = 0; day < 360 && !(halted && halted()); ++day) clock_.AdvanceDay();
}

}  // namespace hl::soak
