#pragma once
// The professions, college majors and baby names a career or birth event
// offers, drawn without repetition within one dialog.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/tables/ConfigTables.h"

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

// Look-ups between majors and professions (table order, first match).
std::string GetRoleSpecialtyToProfessionName(const ConfigTables& cfg, int specialyID);
int GetRoleProfessionNameToID(const ConfigTables& cfg, const std::string& ProfessionName);
int GetRoleSpecialtyNameToID(const ConfigTables& cfg, const std::string& SpecialtyName);

}  // namespace hl::rules
