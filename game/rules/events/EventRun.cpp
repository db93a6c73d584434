/*
 * Carries one queue entry from its start to its removal. Check or Resume yields a Dispatch, Begin
 * turns it into an open form, Choose and AfterAd answer the buttons, Confirm closes a result, and
 * Finish or Drop ends the entry. The steps share form_, event_, roleId_, participants_, options_
 * and result_, which Begin resets, so Begin has to come first. The entry stays the queue's
 * triggerEvent until EndEntry removes it and writes the save. Check, Resume and Begin need
 * gs_.save to be set.
 */
#include "game/rules/events/EventRun.h"
#include "game/model/Saturate.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "game/rules/CareerPools.h"
#include "game/rules/JobLoss.h"
#include "game/model/EventIds.h"
#include "game/rules/careers/InterviewRoll.h"
#include "game/rules/careers/RetirementNotice.h"
#include "game/rules/events/EventQueue.h"
#include "game/rules/events/Participants.h"
#include "game/rules/events/YearlyDraw.h"
#include "game/rules/outcomes/ApplyResultList.h"
#include "game/rules/outcomes/ConfirmResult.h"
#include "game/rules/People.h"
#include "game/rules/outcomes/ShortMoney.h"

namespace hl::rules {

namespace {

const GameEvent* findEvent(const ConfigTables& cfg, int id) {
  auto it = cfg._allEventDics.find(id);
  return it == cfg._allEventDics.end() ? nullptr : it->second;
}

// The naming event looks at the baby: the last of a role list that names it,
// else the couple's newest child.
int NewbornToName(const TriggerEventData* entry, const Person& p) {
  // A list of 3, 4, 9 gives 9; a list of two holds no baby, so the tree is asked.
  if (entry && entry->RoleList.size() > 2) return entry->RoleList.back();
  const auto& children = p.couple->Children;
  if (!children.empty() && children.back() && children.back()->familyData) return children.back()->familyData->RoleID;
  return p.id();
}

}  // namespace

// Returns the shared roster when there is one, else builds one into own. The caller's own must
// outlive the returned reference, which is why each caller declares it just before.
const FamilyRoster& EventRun::Roster(FamilyRoster& own) const {
  if (sharedRoster)
    if (const FamilyRoster* r = sharedRoster()) return *r;
  own = gs_.save ? FamilyRoster::FromTree(gs_.save->roleTreeNode) : FamilyRoster{};
  return own;
}

Dispatch EventRun::Check(int today, bool dialogOpen) {
  FamilyRoster own;
  const FamilyRoster& roster = Roster(own);
  Dispatch d =
      ChackEventTimeIsSure({gs_.queue, *gs_.save, gs_.tables, roster, gs_.log}, today, dialogOpen, testMode);
  return d;
}

Dispatch EventRun::Resume() {
  FamilyRoster own;
  const FamilyRoster& roster = Roster(own);
  Dispatch d = StopEventTimeIsSure({gs_.queue, *gs_.save, gs_.tables, roster, gs_.log});
  return d;
}

// Returns true when a form is open for the player and false when there is nothing to show; on
// false, an entry that could not start has already been finished or dropped.
bool EventRun::Begin(const Dispatch& d, int today) {
  using K = Dispatch::Kind;
  os_.date = today;
  form_ = EventForm::None;
  event_ = d.event;
  roleId_ = d.roleId;
  cameraTarget_ = d.roleId;
  participants_.clear();
  spent_.clear();
  reopened_.clear();
  options_.clear();
  result_ = {};
  promotion_ = {};
  offer_ = {};
  pendingReroll_ = 0;
  Dispatch start = d;
  switch (d.kind) {
    case K::Nothing:
    case K::Hold:
      return false;
    case K::Drop:
      // An entry whose member has no node can never start: a saved game must
      // not come back with its clock stopped for good.
      Drop(d.entry ? d.entry->EventID : 0);
      return false;
    case K::RunDraw: {
      FamilyRoster own;
      const FamilyRoster& roster = Roster(own);
      DrawResult r = RandomYearPhaseFamilyEvent(
          {gs_.tables, os_.rng, *gs_.save, roster, d.entry ? d.entry->EventYMD : today, gs_.log});
      if (r.kind == DrawResult::Kind::DropSlot || !r.member || !r.event) {
        Finish();
        return false;
      }
      start = {K::StartRandom, d.entry, r.member->id(), r.event};
      break;
    }
    case K::ShowGameOver:
      form_ = EventForm::GameOver;
      return true;
    case K::ShowWithoutMember:
      if (!event_) break;
      form_ = static_cast<EventType>(event_->EventType) == EventType::EventHose ? EventForm::CrowdedHome
                                                                                : EventForm::Options;
      if (form_ == EventForm::Options) BuildOptions();
      return true;
    case K::StartRandom:
    case K::StartFixed:
      break;
  }
  event_ = start.event;
  roleId_ = start.roleId;
  cameraTarget_ = start.roleId;
  if (!event_) {
    Finish();
    return false;
  }
  const auto type = static_cast<EventType>(event_->EventType);
  // The spouse has to exist before the participants are gathered, so this comes ahead of the
  // roster built for that. Someone who married in, or already has a mate, is passed over.
  if (event_->Conditions == 2 && type == EventType::EventSingle) {
    FamilyRoster own;
    const FamilyRoster& roster = Roster(own);
    const Person* p = roster.find(roleId_);
    if (p && !p->isMate && p->couple->familyData->RoleMate == 0) makeSpouse(roleId_);
  }
  // Fetched anew, since makeSpouse may have changed the tree that an earlier roster was built
  // from.
  FamilyRoster own;
  const FamilyRoster& roster = Roster(own);
  const Person* p = roster.find(roleId_);
  if (!p) {
    Drop(event_->ID);
    return false;
  }
  if (event_->ID == event_id::NameTheBaby) cameraTarget_ = NewbornToName(start.entry.get(), *p);
  if (start.kind == K::StartFixed) {
    participants_ = GetEventRoleList(*event_, *p, roster, os_.rng);
    // A pet's death offers no choice: its result is filled in here and goes straight to the end
    // notice, and Confirm then takes the pet from the owner named first in RoleID.
    if (type == EventType::EventPetDead) {
      form_ = EventForm::PetDeath;
      result_.gameEvent = event_;
      result_.ResultID = 1;
      result_.RoleID = {start.entry ? start.entry->RoleID : roleId_};
      result_.next = NextDialog::EndNotice;
      return true;
    }
  } else {
    participants_ = ExecuteRoleEvent(gs_.queue, *gs_.save, *event_, *p, roster, today, os_.rng);
  }
  if (event_->ID == event_id::JobInterview) return BeginInterview();
  if (type == EventType::EventPromotion) {
    form_ = EventForm::Promotion;
    const int promoted = participants_.empty() ? roleId_ : participants_.front();
    PersonRef m = FindPersonRef(promoted, gs_.save->roleTreeNode);
    if (m && d.resumed) {
      // Saved with the raise when it first opened: shown again, not paid again.
      promotion_ = PromotionOf(*m.record, gs_.tables);
      promotion_.economy = m.record->RoleEconomy;
    } else if (m) {
      promotion_ = ApplyPromotion(*m.record, gs_.tables);
      os_.observer.PersonChanged(m.record->RoleID);
      // Written now rather than at Finish: the resumed branch shows the raise but does not apply
      // it, so it must be in the save by then.
      os_.services.WriteSave();
    }
    return true;
  }
  form_ = type == EventType::EventHose ? EventForm::CrowdedHome : EventForm::Options;
  if (form_ == EventForm::Options) BuildOptions();
  return true;
}

// Covers two failures alike: no record for the member, and no offer from the tables, since offer_
// is still empty from Begin.
bool EventRun::BeginInterview() {
  PersonRef m = FindPersonRef(roleId_, gs_.save->roleTreeNode);
  if (m) offer_ = FirstInterviewOffer(*m.record, gs_.tables, os_.rng, os_.language);
  if (!offer_) {
    // No post to offer: the entry ends rather than leaving an empty interview open.
    Drop(event_->ID);
    return false;
  }
  form_ = EventForm::Interview;
  return true;
}

EventStep EventRun::ChooseInterview(size_t index) {
  PersonRef m = FindPersonRef(roleId_, gs_.save->roleTreeNode);
  if (index >= event_->EventOptions.size()) return EventStep::StayOpen;
  if (!m) {
    Finish();
    return EventStep::Finished;
  }
  const int i = static_cast<int>(index);
  switch (InterviewTapOf(*event_, i)) {
    case InterviewTap::RerollSameRow:
      // The button and the kind of reroll, 1 for the same row and 2 for another, are kept until
      // AfterAd; the offer is unchanged until then.
      pendingIndex_ = index;
      pendingReroll_ = 1;
      return EventStep::WatchAd;
    case InterviewTap::RerollOtherRow:
      pendingIndex_ = index;
      pendingReroll_ = 2;
      return EventStep::WatchAd;
    case InterviewTap::Decline:
      Finish();
      return EventStep::Finished;
    case InterviewTap::Apply:
      break;
  }
  const int btnLv = std::max(InterviewButtonChance(*event_, i, *m.record, gs_.tables), 0);
  InterviewRollResult roll = RollInterview(*event_, i, btnLv, *m.record, os_);
  if (roll.ResultIndex != 0) result_ = ApplyInterview(*event_, roll, roleId_, offer_, os_);
  if (roll.ResultIndex == 0 || result_.next == NextDialog::StayOpen) {
    // Nothing to apply (a broken row): its buttons are spent, so the entry ends
    // instead of stopping the clock behind a dialog that can no longer answer.
    Drop(event_->ID);
    return EventStep::Finished;
  }
  return EventStep::Result;
}

// Builds every button's view, label and drawn name for the current participants. It runs again
// when an ad reopens the form, so views and names are then made anew and the spent marks are
// cleared.
void EventRun::BuildOptions() {
  options_.clear();
  spent_.clear();
  if (!event_) return;
  FamilyRoster own;
  const FamilyRoster& roster = Roster(own);
  const Person* first = participants_.empty() ? nullptr : roster.find(participants_.front());
  const RoleBaseData* firstRecord = first ? &first->record() : nullptr;
  const Person* third = participants_.size() > 2 ? roster.find(participants_[2]) : nullptr;
  // Professions and majors are drawn without repetition within one showing,
  // baby names for the whole run.
  CareerPools pools;
  pools.LoadAllOccupationID(gs_.tables, gs_.acheve ? gs_.acheve->BuildBaby : 0);
  // Moved out and handed back after the loop, so that names drawn here stay drawn. A return in
  // between would lose the pool.
  pools.roleNames = std::move(gs_.roleNames);
  // Counted only for an event that costs per head: it walks the whole family.
  int living = 0;
  for (size_t i = 0; i < event_->EventOptions.size(); ++i)
    if (CostsPerHead(*event_, i)) {
      living = roster.GetLivingPersonCount();
      break;
    }
  const bool laidOff = event_->ID == event_id::LaidOff || event_->ID == event_id::EmployerFled;
  for (size_t i = 0; i < event_->EventOptions.size(); ++i) {
    EventOption o;
    o.view = InitEventOption(*event_, i, gs_.tables, firstRecord, living, os_.rng, gs_.log);
    o.label = OptionMoneyText(event_->EventOptions[i], o.view.coseGold, &ShortMoney);
    OptionName name = DrawOptionName(
        o.label, {gs_.tables, pools, os_.rng, i, first && !first->isMate ? firstRecord : nullptr,
                  third ? &third->record() : nullptr});
    if (name.drawn) {
      // The drawn name is kept apart from the label because Resolve passes it on as the chosen
      // profession or major.
      o.label = name.text;
      o.drawnName = name.text;
      o.isProfession = name.isProfession;
      o.matchesMajor = name.matchesMajor;
    }
    options_.push_back(std::move(o));
    // A lay-off takes the job as soon as it is shown, whatever is answered.
    if (laidOff && first) {
      RoleBaseData& r = first->record();
      LoseJob(r, first->isMate, gs_.tables, os_.rng);
      gs_.log.Add("工作丢失0 事件ID:GameEvent,角色ID:" + std::to_string(r.RoleID));
      os_.observer.PersonChanged(r.RoleID);
    }
  }
  gs_.roleNames = std::move(pools.roleNames);
  if (laidOff && first) os_.services.WriteSave();
}

// The notice forms have no answer buttons and give 0, so AfterTap never ends them.
size_t EventRun::buttonCount() const {
  if (form_ == EventForm::Interview && event_) return event_->EventOptions.size();
  return form_ == EventForm::Options ? options_.size() : 0;
}

EventStep EventRun::Choose(size_t index) {
  const EventStep step =
      form_ == EventForm::Interview && event_ ? ChooseInterview(index) : ChooseOption(index);
  return AfterTap(index, step);
}

// Counts the taps that led nowhere. With three buttons, dead taps on 0 and 2 leave the dialog
// open, and one on 1 then drops the entry. A tap with any other answer is passed through unmarked.
EventStep EventRun::AfterTap(size_t index, EventStep step) {
  if (step != EventStep::StayOpen || !running() || index >= buttonCount()) return step;
  spent_.resize(buttonCount());
  spent_[index] = true;
  if (std::find(spent_.begin(), spent_.end(), false) != spent_.end()) return step;
  // Every button has been tried and none answers: the entry ends rather than
  // holding the clock behind a dialog nobody can close.
  Drop(event_ ? event_->ID : 0);
  return EventStep::Finished;
}

// OnBtnTipOver decides what the tap means and may change the money; this method carries that out:
// resolve now, wait for an ad, switch to a job search, or queue a follow-up and end.
EventStep EventRun::ChooseOption(size_t index) {
  if (form_ != EventForm::Options || !event_ || index >= options_.size()) return EventStep::StayOpen;
  FamilyRoster own;
  const FamilyRoster& roster = Roster(own);
  if (!participants_.empty()) {
    const Person* p = roster.find(participants_.front());
    // Recorded before the tap is judged, so the choice is noted even when an ad or a jump follows.
    // A member who married in is left out, because the record used is the couple's familyData.
    if (p && !p->isMate) RecordSchoolChoice(*event_, index, *p->couple->familyData, gs_.tables, os_.year());
  }
  // Worked on as a long long and written back through SatInt; the write precedes the switch so
  // that Resolve sees the new balance.
  long long money = os_.values.ResertRoleFamilyGold();
  bool onTree = !participants_.empty() && roster.find(participants_.front());
  TapOutcome tap = OnBtnTipOver({*event_, index, options_[index].view.coseGold, participants_, onTree, money,
                                 *gs_.save, gs_.tables, os_.year(), &ShortMoney, gs_.log});
  os_.values.SetResertRoleFamilyGold(SatInt(money));
  using K = TapOutcome::Kind;
  switch (tap.kind) {
    case K::Resolve:
      return Resolve(index);
    case K::AdThenReopen:
    case K::AdThenResolve:
      pendingAd_ = tap.kind;
      pendingIndex_ = index;
      return EventStep::WatchAd;
    case K::Nothing:
      return EventStep::StayOpen;
    case K::JumpFindWork: {
      // The job search runs on the first participant under the same entry.
      const GameEvent* target = findEvent(gs_.tables, tap.target);
      // Filled before Begin clears participants_. The current queue entry goes along, so ending
      // the search ends this entry.
      Dispatch d{Dispatch::Kind::StartRandom, gs_.queue.triggerEvent, participants_.front(), target};
      if (!target || !Begin(d, os_.date)) return EventStep::Finished;
      return EventStep::Reopen;
    }
    case K::GiveUp:
    case K::Jump:
      // Queued before Finish, whose save then holds the follow-up as well.
      if (tap.queued) AddEventTrigger(gs_.queue, gs_.save.get(), &gs_.tables, tap.queued);
      Finish();
      return EventStep::Finished;
  }
  return EventStep::StayOpen;
}

// Picks up the tap that asked for an ad. An interview rerolls its offer; otherwise the options are
// rebuilt or the kept button is resolved, as AfterRewardedAd says. A failed reroll leaves the
// offer as it was.
EventStep EventRun::AfterAd(bool success) {
  if (form_ == EventForm::Interview && pendingReroll_ != 0) {
    const int reroll = pendingReroll_;
    pendingReroll_ = 0;
    PersonRef m = FindPersonRef(roleId_, gs_.save->roleTreeNode);
    if (!success || !m) {
      eng::logError(" 广告异常 ！");
      return EventStep::StayOpen;
    }
    RerollInterviewOffer(offer_, reroll, *m.record, gs_.tables, os_.rng, gs_.acheve ? gs_.acheve->BuildBaby : 0,
                         os_.language);
    spent_.clear();
    MarkReopened(pendingIndex_);
    return EventStep::Reopen;
  }
  switch (AfterRewardedAd(pendingAd_, success)) {
    case AdFollowUp::Reopen:
      BuildOptions();
      MarkReopened(pendingIndex_);
      return EventStep::Reopen;
    case AdFollowUp::Resolve:
      return Resolve(pendingIndex_);
    case AdFollowUp::StayOpen:
      break;
  }
  return EventStep::StayOpen;
}

void EventRun::Drop(int eventId) {
  gs_.log.Add("事件丢弃:" + std::to_string(eventId));
  eng::logWarning("事件丢弃: " + std::to_string(eventId));
  // Held before Finish, which resets triggerEvent; without this copy there would be nothing left
  // to erase by.
  const std::shared_ptr<TriggerEventData> entry = gs_.queue.triggerEvent;
  Finish();
  // The entry itself leaves every list, whatever the queue's rule matched by
  // value: the next check must not take it again.
  if (!entry || !gs_.save) return;
  auto drop = [&entry](std::vector<std::shared_ptr<TriggerEventData>>& list) { std::erase(list, entry); };
  drop(gs_.queue.triggerEventDatas);
  drop(gs_.queue._GuDingEvent);
  drop(gs_.save->triggerEventDatas);
  gs_.save->RunEventID = 0;
  os_.services.WriteSave();
}

void EventRun::MarkReopened(size_t index) {
  if (reopened_.size() <= index) reopened_.resize(index + 1);
  reopened_[index] = true;
}

// Rolls the button's result, applies it to the participants and says which step follows.
// ChooseOption calls it directly and AfterAd after a watched ad, so index has to be within
// options_.
EventStep EventRun::Resolve(size_t index) {
  FamilyRoster own;
  const FamilyRoster& roster = Roster(own);
  const Person* first = participants_.empty() ? nullptr : roster.find(participants_.front());
  RollResult roll = WorkIndexBtnOver(*event_, index, options_[index].view.btnLv, gs_.tables,
                                     first ? &first->record() : nullptr, os_.rng, gs_.log);
  // Index 0 means no result row came up, so the entry ends with nothing applied.
  if (roll.ResultIndex == 0) {
    Finish();
    return EventStep::Finished;
  }
  ChosenOption chosen;
  chosen.coseGold = options_[index].view.coseGold;
  (options_[index].isProfession ? chosen.ProfessionName : chosen.SpecialtyName) = options_[index].drawnName;
  result_ = ApplyResultList(*event_, roll.ResultIndex, participants_, chosen, os_);
  // A tap that came through Choose is then marked by AfterTap as leading nowhere.
  if (result_.next == NextDialog::StayOpen) return EventStep::StayOpen;
  // The end notice of low happiness or health ends the entry as it opens, so
  // a game closed under the notice does not play the event again.
  if (result_.eventFinished) EndEntry();
  if (result_.next == NextDialog::Closed) {
    Finish();
    return EventStep::Finished;
  }
  return EventStep::Result;
}

// Runs when the player closes a notice or result. The order matters: the notice's effects and any
// game-over entry come first, and Finish last, because it removes the current entry and writes the
// save.
void EventRun::Confirm() {
  if (result_.next == NextDialog::EndNotice) ClearDeadPet(result_, os_);
  if (result_.next == NextDialog::EndNotice || result_.next == NextDialog::DeathNotice) {
    // With nobody left alive the game-over event follows.
    const AfterNotice after = AfterNoticeConfirmed(result_, gs_.save->roleTreeNode);
    if (after.gameOver) {
      auto e = std::make_shared<TriggerEventData>();
      e->EventID = after.gameOverEventID;
      e->RoleList = after.roleIds;
      e->EventYMD = os_.date;
      AddEventTrigger(gs_.queue, gs_.save.get(), &gs_.tables, e);
    }
  }
  // Only the result dialog's confirm has the result's follow-ups.
  if (result_.gameEvent && result_.next == NextDialog::ResultPanel) ConfirmEventResult(result_, os_);
  Finish();
}

// The form closes first; EndEntry alone leaves it open, which Resolve uses for a notice shown
// after its entry has ended.
void EventRun::Finish() {
  form_ = EventForm::None;
  EndEntry();
}

// Can run twice for one entry, first from Resolve and again from Confirm. The second time
// triggerEvent is already empty, so nothing more is removed and only the save is written.
void EventRun::EndEntry() {
  if (gs_.save) RemoveTriggerEvent(gs_.queue, *gs_.save, gs_.tables, gs_.log);
  os_.services.WriteSave();
}

}  // namespace hl::rules
