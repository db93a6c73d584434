/*
 * Carries one due event from start to finish by answering each form the run shows with the action
 * a player's tap would make. Play loops until the run stops or the answer limit is reached, and
 * hands result dialogs to ShowResult. Spouse creation, new ids and person lookups are supplied to
 * the run and the outcome as callbacks, set in the constructor and in UseRoster.
 */
#include "game/rules/soak/RoadPlayer.h"

#include "game/model/TreeLookups.h"
#include "game/rules/buildings/Residents.h"
#include "game/rules/events/EventQueue.h"
#include "game/rules/family/MateRecord.h"
#include "game/rules/family/RoleIds.h"
#include "game/rules/People.h"

namespace hl::soak {

namespace {

// A dialog answered this many times without ending is given up: the tables
// would otherwise hold the run on one event for good.
constexpr int kMaxAnswers = 32;

}  // namespace

// The entry is copied into a shared object of its own, so the queue does not depend on the
// caller's.
void StateOutcomeServices::QueueEvent(const TriggerEventData& entry) {
  rules::AddEventTrigger(s_.queue, s_.save.get(), &s_.tables, std::make_shared<TriggerEventData>(entry));
}

bool StateOutcomeServices::HasPendingEvent(int eventId) const {
  return rules::WhethertoIncludeEventID(s_.queue, eventId);
}

// The save and achievements are dereferenced here, so both must exist beforehand. The members are
// built in the order they are declared: outcome_ is given the observer, workplaces and services,
// and run_ is given outcome_, so those must stay declared first.
RoadPlayer::RoadPlayer(GameState& s, rules::AutoChoice choice, uint64_t seed)
    : s_(s),
      choice_(choice),
      rng_(seed),
      observer_(s),
      workplaces_(s),
      services_(s),
      outcome_{*s.save,    *s.acheve, s.tables,         s.random, s.values, observer_, workplaces_,
               services_, s.log,     0,                LanguageType::CN, nullptr, nullptr},
      run_(s, outcome_) {
  run_.makeSpouse = [this](int roleId) { MakeSpouse(roleId); };
  outcome_.newRoleId = [this] { return family_rules::IssueRoleID(s_); };
}

void RoadPlayer::UseRoster(std::function<const rules::FamilyRoster*()> roster) {
  // Copied here before the next statement moves it away; the other way round, run_ would get a
  // moved-from function. The lookup calls it afresh each time, so a rebuilt roster is picked up.
  run_.sharedRoster = roster;
  outcome_.findPerson = [roster = std::move(roster)](int roleId) -> PersonRef {
    const rules::Person* p = roster()->find(roleId);
    return p ? PersonRef{&p->record(), p->couple, p->isMate} : PersonRef{};
  };
}

void RoadPlayer::MakeSpouse(int roleId) {
  std::shared_ptr<TreeNode> node = tree::FindNode(roleId, s_.save->roleTreeNode);
  if (!node || !node->familyData) return;
  FamilyData& me = *node->familyData;
  family_rules::AddMainRoleEmptyFamily(s_, me, family_rules::IssueRoleID(s_), outcome_.language);
  if (me.mateData) me.mateData->RoleCreater = 0;
  s_.log.Add("创建配偶 主角年龄:" + std::to_string(me.RoleYear) +
             ",配偶:" + std::to_string(me.mateData ? me.mateData->RoleYear : 0));
  if (me.RoleMate == 1 && me.mateData) buildings::HoseAddHomeRoleID(s_, me.mateData->RoleID, true);
  // Told last, once the spouse has a record and a home: RulesPlay drops its roster on this call,
  // and the next one is built from the tree as it then stands.
  s_.observer().SpouseChanged(roleId);
}

ActionResult RoadPlayer::Act(const PlayerAction& a) {
  ActionTarget t{s_, nullptr, &run_, &outcome_, {}};
  return ApplyAction(t, a);
}

void RoadPlayer::ShowResult() {
  switch (run_.result().next) {
    case NextDialog::ResultPanel:
    case NextDialog::DeathNotice:
    case NextDialog::EndNotice:
      // The dialog's button, as a player confirms it.
      Act(PlayerAction::Of(ActionKind::ConfirmResult));
      return;
    default:
      run_.Finish();
      return;
  }
}

int RoadPlayer::Play(const rules::Dispatch& d) {
  const int today = s_.values.ResertRoleFamilyTime();
  // The 0 tells RulesPlay that nothing was played, so the event is not counted; lastMember_ keeps
  // its earlier value.
  if (!run_.Begin(d, today)) return 0;
  lastMember_ = run_.roleId();
  // Taken before any answer is applied, and returned however the run ends.
  const int played = run_.event() ? run_.event()->ID : 0;
  for (int answers = 0; run_.running() && answers < kMaxAnswers; ++answers) {
    switch (run_.form()) {
      case rules::EventForm::GameOver:
        // As in the window: the entry stays current under the game-over
        // dialog, whose only way on is a new family.
        gameOver_ = true;
        return played;
      case rules::EventForm::PetDeath:
        ShowResult();
        break;
      case rules::EventForm::CrowdedHome:
      case rules::EventForm::Promotion:  // the raise came with the notice; its button closes it
        Act(PlayerAction::Of(ActionKind::TapOption, 0));
        break;
      case rules::EventForm::Interview:  // its buttons are the event's options, as in the window
      case rules::EventForm::Options: {
        const size_t i = rules::PickAnswer(choice_, run_, s_.tables, rng_);
        // An index past the buttons means there is no answer to give, so the event is closed
        // without one.
        if (i >= run_.buttonCount()) {
          run_.Finish();
          break;
        }
        rules::EventStep step = Act(PlayerAction::Of(ActionKind::TapOption, static_cast<int>(i))).step;
        // The advertisement's step replaces the tap's, so a result it leads to is still shown by
        // the next line.
        if (step == rules::EventStep::WatchAd) step = Act(PlayerAction::Of(ActionKind::AdWatched, 0, 1)).step;
        if (step == rules::EventStep::Result) ShowResult();
        break;
      }
      case rules::EventForm::None:
        break;
    }
  }
  // Closes a run that is still open after 32 passes, so that it does not stay open once Play
  // returns.
  if (run_.running()) run_.Finish();
  return played;
}

}  // namespace hl::soak
