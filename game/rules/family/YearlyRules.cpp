/*
 * Decides, from a person's record and place of work, what a fixed-age event turns into and how far
 * proficiency rises in a year. The member and spouse filters take the event id found for the new
 * age and return an id to queue, or 0 for none. Both send the two retirement ids through
 * RetirementEvent, which picks the id afresh.
 */
#include "game/rules/family/YearlyRules.h"

#include "game/model/Saturate.h"
#include "game/model/GameConfigSetting.h"

namespace hl {

using GC = GameConfigSetting;

namespace yearly {

int RetirementEvent(const RoleBaseData& r, bool inFamilyBusiness) {
  if (r.RoleWork == 0 || r.RoleWork == 2 || (r.RoleWork == 1 && r.RoleEntrepreneur == 1)) return 0;
  return inFamilyBusiness ? event_id::RetireFamilyBusiness : event_id::RetireOutside;
}

int FixedEventForMember(const FamilyData& r, int e, bool inFamilyBusiness) {
  const size_t logs = r.roleLogData.size();
  switch (e) {
    case event_id::FirstJob: {
      // The size is tested first because the school list may have fewer than four entries.
      bool college = r.RoleSchoolID.size() > 3 && r.RoleSchoolID[3] > 0;
      return college || r.RoleEducational > 0 ? e : 0;
    }
    // A schooling stage already in the log is not repeated.
    case event_id::School1:
      // The length of the log stands for the stages passed: with one entry School1 is dropped,
      // while School2 and School3 still go through.
      return logs >= 1 ? 0 : e;
    case event_id::School2:
      return logs >= 2 ? 0 : e;
    case event_id::School3:
      return logs >= 3 ? 0 : e;
    case event_id::RetireOutside:
    case event_id::RetireFamilyBusiness:
      return RetirementEvent(r, inFamilyBusiness);
    default:
      return e;
  }
}

int FixedEventForMate(const MateData& r, int e, bool inFamilyBusiness) {
  if (e == event_id::FirstJob) return 0;  // a spouse gets no schooling events
  if (e == event_id::RetireOutside || e == event_id::RetireFamilyBusiness)
    return RetirementEvent(r, inFamilyBusiness);
  return e;
}

void GrowProficiency(RoleBaseData& r) {
  r.RoleProficiency = SatAdd(r.RoleProficiency, r.RoleIntelligence < GC::ProficiencyIncreaseLimit
                                                    ? GC::ProficiencyYearIncreaseMin
                                                    : GC::ProficiencyYearIncreaseMax);
  // The cap comes after the step, so a value close to the maximum lands exactly on it.
  if (r.RoleProficiency > GC::MaxProficiency) r.RoleProficiency = GC::MaxProficiency;
}

int ProficiencyLevel(int proficiency) { return proficiency < 20 ? 0 : proficiency / 20; }

}  // namespace yearly

}  // namespace hl
