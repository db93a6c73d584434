/*
 * Fills three profession pools from the occupation table and hands out names for dialog options
 * from them. LoadAllOccupationID has to run before the profession and major draws, since those
 * never refill a pool themselves. DrawOptionName is the dispatcher: it maps an option's code to a
 * pool draw or to the fixed profession of a major. The look-ups at the end read only the table and
 * leave the pools as they are.
 */
#include "game/rules/CareerPools.h"

#include <algorithm>

#include "game/rules/achievements/Achievements.h"

namespace hl::rules {

namespace {

// A cell that does not parse counts as 0, the same as "none". The sign is cut off before parsing
// and put back afterwards, so "-12" parses as 12 and returns -12.
int num(const std::string& cell) {
  bool neg = !cell.empty() && cell[0] == '-';
  auto v = ConfigTables::ParseDecimal(neg ? cell.substr(1) : cell);
  return v ? (neg ? -*v : *v) : 0;
}

// The first cell alone decides: a row whose list is empty or starts with 0 or less needs no major,
// whatever follows.
bool needsMajor(const GameOccupation& r) { return !r.SpecialtyID.empty() && num(r.SpecialtyID[0]) > 0; }

void eraseFirst(std::vector<int>& v, int x) {
  auto it = std::find(v.begin(), v.end(), x);
  if (it != v.end()) v.erase(it);
}

// The result is used directly as an index, so n must be above 0 and range must leave out its upper
// bound. Callers check for an empty container first.
int drawIndex(size_t n, eng::Random& rng) { return rng.range(0, static_cast<int>(n)); }

// Draws an id and takes it out of the pool (the first occurrence); 0 from an empty pool.
int take(std::vector<int>& pool, eng::Random& rng) {
  if (pool.empty()) return 0;
  int id = pool[static_cast<size_t>(drawIndex(pool.size(), rng))];
  eraseFirst(pool, id);
  return id;
}

std::string professionName(const ConfigTables& cfg, int profession) {
  const GameOccupation* row = cfg.GetGameOccupation(profession);
  return row ? row->ProfessionName : std::string();
}

}  // namespace

// Each unlocked row lands in the full pool and in exactly one of the other two. The pools are
// separate copies: a profession taken from one can still be drawn from another.
void CareerPools::LoadAllOccupationID(const ConfigTables& cfg, int buildBaby) {
  _OccuptionID.clear();
  _SpecialtyID.clear();
  _NoSchoolID.clear();
  for (const GameOccupation& r : cfg.occuData.datas) {
    if (!IsProfessionUnlocked(r, cfg, buildBaby)) continue;
    (needsMajor(r) ? _SpecialtyID : _NoSchoolID).push_back(r.Profession);
    _OccuptionID.push_back(r.Profession);
  }
}

std::string CareerPools::RandomRoleSpecialtyToProfessionName(const ConfigTables& cfg, int specialyID,
                                                             eng::Random& rng) {
  // The professions the member's own major leads to are never offered as "other".
  for (const GameOccupation& r : cfg.occuData.datas) {
    // Rows that need no major are left in the pool, so they can still come up as an "other"
    // profession.
    if (!needsMajor(r)) continue;
    for (const std::string& s : r.SpecialtyID)
      if (num(s) == specialyID) eraseFirst(_OccuptionID, r.Profession);
  }
  // Tested after the removal above, which may have taken the last ids.
  if (_OccuptionID.empty()) return {};
  return professionName(cfg, take(_OccuptionID, rng));
}

std::string CareerPools::RandomRoleNoCollegiateSpecialtyToProfessionName(const ConfigTables& cfg,
                                                                         eng::Random& rng) {
  if (_NoSchoolID.empty()) return {};
  return professionName(cfg, take(_NoSchoolID, rng));
}

std::string CareerPools::RandomRoleCollegiateSpecialtyToProfessionName(const ConfigTables& cfg,
                                                                       eng::Random& rng) {
  if (_SpecialtyID.empty()) return {};
  // Taking the profession out means the next draw offers another profession's major.
  const GameOccupation* row = cfg.GetGameOccupation(take(_SpecialtyID, rng));
  // The profession is already spent here, even when its row has no major names to offer.
  if (!row || row->SpecialtyName.empty()) return {};
  return row->SpecialtyName[static_cast<size_t>(drawIndex(row->SpecialtyName.size(), rng))];
}

std::string CareerPools::GetChildRoleName(const ConfigTables& cfg, int roleSex, eng::Random& rng) {
  // The pool is refilled only when it has run dry, so names can repeat only after all rows were
  // handed out.
  if (roleNames.empty()) roleNames = cfg.roleNameData.datas;
  if (roleNames.empty()) return {};
  auto at = roleNames.begin() + drawIndex(roleNames.size(), rng);
  // The name is copied before the erase invalidates the iterator. A row holds a boy's and a girl's
  // name and leaves the pool whole, so using one also spends the other.
  std::string name = roleSex != 0 ? at->GrilName : at->BoyName;
  roleNames.erase(at);
  return name;
}

OptionName DrawOptionName(const std::string& text, OptionNameInputs in) {
  OptionName out{text};
  if (text == "hy" && in.first) {
    const RoleBaseData& m = *in.first;
    // The size test guards the index. A list of {1, 1, 1, 0} is no graduate; {1, 1, 1, 2} is one.
    const bool graduate = m.RoleSchoolID.size() > 3 && m.RoleSchoolID[3] > 0;
    out.isProfession = true;
    if (!graduate) {
      out.text = in.pools.RandomRoleNoCollegiateSpecialtyToProfessionName(in.cfg, in.rng);
    } else if (in.option == 0) {
      // Uses neither the pool nor the generator. Later options cannot repeat this profession,
      // because their draw first removes every profession of the same major.
      out.text = GetRoleSpecialtyToProfessionName(in.cfg, m.RoleEducational);
      out.matchesMajor = true;
    } else {
      out.text = in.pools.RandomRoleSpecialtyToProfessionName(in.cfg, m.RoleEducational, in.rng);
    }
  } else if (text == "zy") {
    out.text = in.pools.RandomRoleCollegiateSpecialtyToProfessionName(in.cfg, in.rng);
  } else if (text == "rm" && in.newborn) {
    out.text = in.pools.GetChildRoleName(in.cfg, in.newborn->RoleSex, in.rng);
  } else {
    // Ordinary texts end here, as do "hy" without a first participant and "rm" without a newborn;
    // `drawn` stays false.
    return out;
  }
  // Set even when the pool was empty, so a drawn option can carry an empty text.
  out.drawn = true;
  return out;
}

// Whether the profession is unlocked is not checked here. With no matching row the caller gets the
// error text below, not an empty string.
std::string GetRoleSpecialtyToProfessionName(const ConfigTables& cfg, int specialyID) {
  for (const GameOccupation& r : cfg.occuData.datas) {
    if (!needsMajor(r)) continue;
    for (const std::string& s : r.SpecialtyID)
      if (num(s) == specialyID) return r.ProfessionName;
  }
  return "专业对应职业错误";
}

int GetRoleProfessionNameToID(const ConfigTables& cfg, const std::string& ProfessionName) {
  for (const GameOccupation& r : cfg.occuData.datas)
    if (r.ProfessionName == ProfessionName) return r.Profession;
  return 0;
}

int GetRoleSpecialtyNameToID(const ConfigTables& cfg, const std::string& SpecialtyName) {
  for (const GameOccupation& r : cfg.occuData.datas)
    for (size_t k = 0; k < r.SpecialtyName.size(); ++k)
      if (r.SpecialtyName[k] == SpecialtyName) return k < r.SpecialtyID.size() ? num(r.SpecialtyID[k]) : 0;
  return 0;
}

}  // namespace hl::rules
