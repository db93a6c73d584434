/*
 * Decides what follows a tap on an event option and writes the tap's direct effects into the
 * caller's state. OnBtnTipOver splits on the option's EventSkip: without a target it only reports
 * whether to resolve or show an advertisement first, and with one it books the money and prepares
 * the entry to queue. The caller acts on the returned kind, and passes an advertisement's outcome
 * to AfterRewardedAd. RecordSchoolChoice is separate and changes only the member it is given.
 */
#include "game/rules/events/OptionTap.h"

#include "engine/core/Log.h"
#include "game/model/EventIds.h"
#include "game/rules/events/EventQueue.h"

namespace hl::rules {

namespace {

// Replaces the entry at pos when there is one, otherwise appends.
void storeLog(FamilyData& m, size_t pos, int year, const std::string& school) {
  auto e = std::make_shared<RoleLogData>();
  e->LogType = static_cast<int>(LogType::XueLi);
  e->LogTime = std::to_string(year) + "-1-1";
  e->text1 = school;
  if (m.roleLogData.isNull) m.roleLogData = {};
  if (pos < m.roleLogData.size())
    m.roleLogData[pos] = e;
  else
    m.roleLogData.push_back(e);
}

std::string schoolName(const ConfigTables& cfg, int level, size_t i) {
  const GameSchool* s = cfg.GetSchoolIDConfig(level);
  return s && i < s->SchoolName.size() ? s->SchoolName[i] : std::string();
}

}  // namespace

bool RecordSchoolChoice(const GameEvent& ev, size_t i, FamilyData& m, const ConfigTables& cfg, int year) {
  if (static_cast<EventType>(ev.EventType) != EventType::EventImmobilization) return false;
  int level = 0;
  if (ev.ID == event_id::School1) level = 1;
  if (ev.ID == event_id::School2) level = 2;
  if (ev.ID == event_id::School3) level = 3;
  if (ev.ID == event_id::College) level = 4;
  if (level == 0) return false;
  // Four slots, one per school level, must exist before the write at level - 1.
  if (m.RoleSchoolID.size() < 4) m.RoleSchoolID.resize(4);
  m.RoleSchoolID.isNull = false;
  const size_t slot = static_cast<size_t>(level - 1);
  // Levels 1 to 3 store the option number from 1: the second option of School2 puts 2 in slot 1
  // and logs name 1. For College, option 0 means none, so option 1 stores 1 and logs name 0.
  if (level < 4) {
    m.RoleSchoolID[slot] = static_cast<int>(i) + 1;
    storeLog(m, slot, year, schoolName(cfg, level, i));
  } else if (i == 0) {
    m.RoleSchoolID[slot] = 0;  // no college, nothing to log
  } else {
    m.RoleSchoolID[slot] = static_cast<int>(i);
    storeLog(m, slot, year, schoolName(cfg, level, i - 1));
  }
  // The event is noted for a declined college too, and the result is still true.
  m.RoleEvenID.push_back(ev.ID);
  return true;
}

TapOutcome OnBtnTipOver(TapInputs in) {
  using K = TapOutcome::Kind;
  const size_t i = in.index;
  const int skip = i < in.ev.EventSkip.size() ? in.ev.EventSkip[i] : 0;
  // No jump target: the money is left untouched here.
  if (skip < 1) {
    const int ads = i < in.ev.BAds.size() ? in.ev.BAds[i] : 0;
    if (ads == 1) return {K::AdThenReopen, 0, nullptr};
    if (ads == 2) return {K::AdThenResolve, 0, nullptr};
    return {K::Resolve, 0, nullptr};
  }
  // Booked before the jump is sorted out, because the bankruptcy branch tests the new balance. The
  // total in the log line is the one before the change.
  if (in.coseGold != 0) {
    in.log.Add("事件id:" + std::to_string(in.ev.ID) + " ,金币 " + std::to_string(in.coseGold) +
                     " ,总: " + std::to_string(in.money) + " ,简化: " + in.shortMoney(in.money));
    in.money += in.coseGold;
  }
  const EventType targetType = TypeOf(skip, in.cfg);
  if (targetType == EventType::EventFindWork)
    return {in.participantsOnTree ? K::JumpFindWork : K::Nothing, skip, nullptr};
  eng::logInfo("  贷款 " + std::to_string(static_cast<int>(targetType)) + " , " + std::to_string(i) + " , " +
               std::to_string(in.coseGold) + " , " + std::to_string(in.ev.EventType) + " , " +
               std::to_string(in.roles.size()));
  auto entry = [&](int id) {
    auto e = std::make_shared<TriggerEventData>();
    e->EventID = id;
    e->RoleList = in.roles;
    // January 1 of the current year: 2030 gives 20300101.
    e->EventYMD = in.year * 10000 + 101;
    return e;
  };
  if (static_cast<EventType>(in.ev.EventType) == EventType::EventBroke) {
    // Giving up ends the game only while the balance is still negative; otherwise nothing is
    // queued.
    if (i >= 3) {
      TapOutcome out{K::GiveUp, skip, nullptr};
      if (in.money < 0) {
        out.queued = entry(event_id::GameOver);
        in.log.Add("结束游戏");
      } else {
        in.log.Add("事件结束");
      }
      return out;
    }
    // The first three options take a loan: the amount is remembered in the save, created on first
    // use, and control goes on to the ordinary jump below.
    if (!in.save.loanMoney) in.save.loanMoney = std::make_shared<LoanMoney>();
    in.save.loanMoney->LoanGold = in.coseGold;
  }
  TapOutcome out{K::Jump, skip, entry(skip)};
  // The first participant becomes the entry's person, 0 when there are none.
  out.queued->RoleID = in.roles.empty() ? 0 : in.roles.front();
  in.log.Add("事件跳转");
  return out;
}

// A failed advertisement keeps the dialog open whichever kind asked for it.
AdFollowUp AfterRewardedAd(TapOutcome::Kind kind, bool success) {
  if (!success) {
    eng::logError(" 广告异常 ！");
    return AdFollowUp::StayOpen;
  }
  return kind == TapOutcome::Kind::AdThenReopen ? AdFollowUp::Reopen : AdFollowUp::Resolve;
}

}  // namespace hl::rules
