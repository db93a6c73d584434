#pragma once
// The professions, college majors and baby names a career or birth event
// offers, drawn without repetition within one dialog.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/tables/ConfigTables.h"

namespace hl::rules {

class CareerPools {
 public:
  // Profession ids of the unlocked rows: all, those needing a college major, those needing none.
  std::vector<int> _OccuptionID, _SpecialtyID, _NoSchoolID;
  // Name rows not yet handed out; refilled from the table once empty.
  std::vector<GameRoleName> roleNames;

  void LoadAllOccupationID(const ConfigTables& cfg, int buildBaby);

  // Empty texts come back when a pool is empty: the option is then left unusable.
  std::string RandomRoleSpecialtyToProfessionName(const ConfigTables& cfg, int specialyID, eng::Random& rng);
  std::string RandomRoleNoCollegiateSpecialtyToProfessionName(const ConfigTables& cfg, eng::Random& rng);
  std::string RandomRoleCollegiateSpecialtyToProfessionName(const ConfigTables& cfg, eng::Random& rng);
  std::string GetChildRoleName(const ConfigTables& cfg, int roleSex, eng::Random& rng);
};

// An option whose whole text is a name code ("hy" a profession, "zy" a college
// major, "rm" the newborn's name) shows a drawn name instead; other texts come
// back unchanged. `matchesMajor` is set on the first option of a graduate's
// profession choice (the one its major leads to).
struct OptionNameInputs {
  const ConfigTables& cfg;
  CareerPools& pools;
  eng::Random& rng;
  size_t option;
  const RoleBaseData* first;    // participant 1, when it is a family-line member (else null for "hy")
  const RoleBaseData* newborn;  // participant 3, for "rm"
};
struct OptionName {
  std::string text;
  bool drawn = false;         // a name was drawn (it goes into the result record too)
  bool isProfession = false;  // drawn into ProfessionName, else SpecialtyName
  bool matchesMajor = false;
};
OptionName DrawOptionName(const std::string& text, OptionNameInputs in);

// Look-ups between majors and professions (table order, first match).
std::string GetRoleSpecialtyToProfessionName(const ConfigTables& cfg, int specialyID);
int GetRoleProfessionNameToID(const ConfigTables& cfg, const std::string& ProfessionName);
int GetRoleSpecialtyNameToID(const ConfigTables& cfg, const std::string& SpecialtyName);

}  // namespace hl::rules
