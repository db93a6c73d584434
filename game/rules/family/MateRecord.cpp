/*
 * Draws a whole spouse record from the config tables and the game's random source into a family
 * member, with small converters for the save's list types. Each draw feeds later ones: the
 * occupation decides the schooling, schooling and work status go into proficiency, and proficiency
 * goes into the pay. A field therefore has to be set before the draw that reads it.
 */
#include "game/rules/family/MateRecord.h"
#include "game/model/Saturate.h"

#include <cstdlib>

namespace hl::family_rules {

NullableList<std::shared_ptr<RoleLogData>> ToLog(const std::vector<SchoolLogEntry>& entries) {
  NullableList<std::shared_ptr<RoleLogData>> log;
  for (const auto& e : entries) {
    auto d = std::make_shared<RoleLogData>();
    d->LogType = e.LogType;
    d->LogTime = e.LogTime;
    d->text1 = e.text1;
    d->text2 = e.text2;
    d->text3 = e.text3;
    log.push_back(std::move(d));
  }
  return log;
}

NullableList<int> ToList(const std::array<int, 4>& a) {
  return NullableList<int>(std::vector<int>(a.begin(), a.end()));
}

// Twenty points make a level: 19 gives 0, 45 gives 2. Negative values also give 0, so the result
// can serve as a list index.
int ProficiencyLevel(int proficiency) { return proficiency < 20 ? 0 : proficiency / 20; }

void AddMainRoleEmptyFamily(GameState& s, FamilyData& f, int mateId, LanguageType language) {
  const ConfigTables& cfg = s.tables;
  eng::Random& random = s.random;
  const int familyTime = s.values.ResertRoleFamilyTime();
  const int buildBaby = s.acheve ? s.acheve->BuildBaby : 0;
  f.RoleMate = 1;
  // A record already there is refilled in place, so other holders of the pointer see the new
  // spouse.
  if (!f.mateData) f.mateData = std::make_shared<MateData>();
  MateData& m = *f.mateData;
  const int otherSex = f.RoleSex == 0 ? 1 : 0;
  m.Name = cfg.GetFamilyRoleName(static_cast<RoleSex>(otherSex), random);
  m.RoleID = mateId;
  m.RoleIcon = random.range(1, 6);
  m.RoleSex = otherSex;
  // A member younger than 23 counts as 22 here: at 19 the draw gets 22, at 30 it gets 30.
  m.RoleYear = cfg.GetInitRoleYear(RoleChild::Mate, f.RoleYear < 23 ? 22 : f.RoleYear, random);
  m.RoleDead = 0;
  m.RoleOccupation = cfg.GetInitRoleOccupation(buildBaby, random);
  m.RoleEducational = cfg.GetInitRoleSpecialty(m.RoleOccupation, random);
  // The upper bound of range is left out, so this draws 0 to 9 and nine values in ten mean a job.
  m.RoleWork = random.range(0, 10) < 9 ? 1 : 0;
  m.RoleSchoolID = ToList(cfg.GetSchoolID(m.RoleEducational, random));
  m.RoleEvenID = {};
  m.EventRoleID = {};
  m.RoleIntelligence = cfg.GetRoleIntelligence(RoleChild::Mate, random);
  m.RoleCharm = cfg.GetRoleCharm(RoleChild::Mate, random);
  m.RoleHealth = cfg.GetRoleHealth(RoleChild::Mate, random);
  m.RoleHappy = cfg.GetRoleHappy(RoleChild::Mate, random);
  m.RoleProficiency =
      cfg.GetRoleProficiency(RoleChild::Mate, m.RoleYear, m.RoleEducational, m.RoleWork, random);
  m.RoleProficiencyID = ProficiencyLevel(m.RoleProficiency);
  m.RoleRewardMoney = 0;
  m.RoleEconomy =
      cfg.GetRoleEconomy(RoleChild::Mate, m.RoleProficiency, m.RoleWork, m.RoleOccupation, random);
  if (m.RoleWork == 1 && m.RoleProficiencyID > 0) {
    // The job title's bonus for the spouse's proficiency level.
    if (const GameOccupation* occ = cfg.GetGameOccupation(m.RoleOccupation)) {
      // Level 0 earns no bonus, and a level past the end of the occupation's list leaves the pay
      // as drawn.
      auto level = static_cast<size_t>(m.RoleProficiencyID);
      if (level < occ->RoleProficiency.size())
        m.RoleEconomy = SatAdd(m.RoleEconomy, std::atoi(occ->RoleProficiency[level].c_str()));
    }
  }
  m.RolePet = 0;
  m.RolePetDead = 0;
  m.roleLogData = ToLog(cfg.GetRoleBasicsLog(m.RoleYear, m.RoleSchoolID, m.RoleEducational, m.RoleOccupation,
                                             familyTime, language));
}

}  // namespace hl::family_rules
