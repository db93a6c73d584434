/*
 * Turns the text of the configuration tables into typed rows and answers questions about them.
 * Loading fetches each text, decrypts it when a key is given, maps it to rows and, once all tables
 * are in, builds indexes of raw pointers into those rows. After that the look-ups are read-only: a
 * missing row gives null, zero or an empty string, in some cases with a log line. The random draws
 * use the caller's generator, so the order and number of draws are part of the result for a given
 * seed.
 */
#include "game/rules/tables/ConfigTables.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/model/TableMapper.h"
#include "game/model/GameConfigSetting.h"

namespace hl {

namespace {

// On a duplicate ID the first row in table order wins. The pointer refers into the vector, so it
// is good only while the rows are neither reloaded nor moved.
template <class T>
const T* firstByID(const std::vector<T>& rows, int id) {
  for (const T& r : rows)
    if (r.ID == id) return &r;
  return nullptr;
}

// The last `n` decimal digits of v's text (all of it when shorter).
int lastDigits(int v, size_t n) {
  // Leading zeros vanish in the parse: for 202403 and n = 2 the text is "03" and the result 3.
  std::string s = std::to_string(v);
  if (s.size() > n) s = s.substr(s.size() - n);
  int out = 0;
  std::from_chars(s.data(), s.data() + s.size(), out);
  return out;
}

}  // namespace

// Counts from 1, while RoleStats below counts from 0. A number outside the range gives a shared
// static empty list, so the returned reference stays valid and callers can loop over it without a
// test.
const StrList& GameEvent::ResultIndex(int n) const {
  static const StrList empty;
  switch (n) {
    case 1: return ResultIndex1;
    case 2: return ResultIndex2;
    case 3: return ResultIndex3;
    case 4: return ResultIndex4;
    case 5: return ResultIndex5;
    case 6: return ResultIndex6;
    case 7: return ResultIndex7;
    case 8: return ResultIndex8;
    default: return empty;
  }
}

const IntList& GameEventStats::RoleStats(int p) const {
  static const IntList empty;
  switch (p) {
    case 0: return RoleStatsOne;
    case 1: return RoleStatsTwo;
    case 2: return RoleStatsThree;
    case 3: return RoleStatsFour;
    case 4: return RoleStatsFive;
    case 5: return RoleStatsSix;
    case 6: return RoleStatsSeven;
    default: return empty;
  }
}

const char* RoleChildName(RoleChild v) {
  switch (v) {
    case RoleChild::None: return "None";
    case RoleChild::Protagonist: return "Protagonist";
    case RoleChild::Mate: return "Mate";
    case RoleChild::Leading: return "Leading";
  }
  return "?";
}

const char* HoseUnitTypeName(HoseUnitType v) {
  static const char* names[] = {"None", "Hose", "Dining", "Shop", "Mall", "Internet",
                                "Coffee", "Garment", "OutfitShop", "Fitness", "Cinema"};
  // The bound 10 belongs to the eleven names above; a new building type needs both extended, in
  // the order of the enum values.
  int i = static_cast<int>(v);
  return i >= 0 && i <= 10 ? names[i] : "?";
}

// The whole cell must be one integer that fits an int: "12" and "+12" pass, while an empty cell,
// "12 " or "1.5" gives nullopt. The plus sign is stepped over by hand because from_chars accepts
// only a minus.
std::optional<int> ConfigTables::ParseDecimal(const std::string& cell) {
  int v = 0;
  const char* b = cell.data();
  const char* e = b + cell.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || b == e) return std::nullopt;
  return v;
}

// Adds to ParseDecimal a log line that locates the bad cell by table, row and field; the fallback
// value is left to the caller.
std::optional<int> ConfigTables::ParseCell(const std::string& cell, const char* table, int rowID, const char* field) {
  std::optional<int> v = ParseDecimal(cell);
  if (!v)
    eng::logError(std::string(table) + ": ID " + std::to_string(rowID) + ": cell \"" + cell + "\" of " + field +
                  " is not a decimal integer");
  return v;
}

// ---------------------------------------------------------------- loading

TableLoadError ConfigTables::LoadTables(const TextSource& source, const AesKey& key) { return load(source, &key); }
// The null key is what tells load to hand the text to the mapper undecrypted.
TableLoadError ConfigTables::LoadPlainTables(const TextSource& source) { return load(source, nullptr); }

TableLoadError ConfigTables::load(const TextSource& source, const AesKey* key) {
  auto step = [&](auto& table, const std::string& path) -> TableLoadError {
    using T = std::decay_t<decltype(table)>;
    const char* name = T::configName;
    std::optional<std::string> text = source(path);
    if (!text) return {name, std::string(name) + ": resource " + path + " is missing"};
    // Declared outside the decryption block because the string_view given to mapTable points into
    // it.
    std::string plain;
    if (key) {
      // A decryption failure becomes an ordinary load error carrying the table's name, so callers
      // have one kind of failure to handle.
      try {
        plain = JsonAes::DecryptStringFromAes(*text, *key);
      } catch (const JsonAesError& e) {
        return {name, std::string(name) + ": " + e.what()};
      }
    }
    std::string err = mapTable(key ? std::string_view(plain) : std::string_view(*text), table);
    if (!err.empty()) return {name, err};
    return {};
  };
  TableLoadError e;
  // Stops at the first table that cannot be loaded.
  ForEachTable([&](auto& table, const std::string& path) {
    // The callback returns nothing and cannot break off the visit, so once e is set this test
    // skips the remaining tables.
    if (!e) e = step(table, path);
  });
  if (e) return e;
  return buildIndexes();
}

// The indexes hold pointers into the datas vectors, so they must be rebuilt whenever those rows
// are replaced. Rows within an event type keep their table order, which decides the winner where a
// look-up returns the first match.
TableLoadError ConfigTables::buildIndexes() {
  _GameEventDic.clear();
  _allEventDics.clear();
  std::unordered_map<int, size_t> firstRow;
  for (size_t r = 0; r < gameEvent.datas.size(); ++r) {
    const GameEvent& ev = gameEvent.datas[r];
    _GameEventDic[static_cast<EventType>(ev.EventType)].push_back(&ev);
    auto [it, fresh] = _allEventDics.emplace(ev.ID, &ev);
    // A repeated event ID fails the whole load. Rows are reported counting from 1: a repeat at
    // index 4 of an ID first seen at index 0 reads as row 5, first at row 1.
    if (!fresh) {
      std::string msg = "GameEvent: row " + std::to_string(r + 1) + " (ID " + std::to_string(ev.ID) +
                        "): duplicate event ID (first at row " + std::to_string(firstRow[ev.ID] + 1) + ")";
      return {"GameEvent", msg};
    }
    firstRow[ev.ID] = r;
  }
  _AllLanguageData.clear();
  for (const GameLanguage& row : gameLanguage.datas) {
    // Unlike a repeated event ID, a repeated language key is only logged; the first row keeps the
    // key.
    if (_AllLanguageData.count(row.NameStr)) {
      eng::logError("重复 id: " + std::to_string(row.ID));
      continue;
    }
    _AllLanguageData.emplace(row.NameStr, &row);
  }
  if (!gamehoseConfig.datas.empty()) {
    _HoseConfigData.clear();
    // UtilID packs type and level in one number: 32 is filed under type 3, and GetHomeConfigData
    // reads its last digit 2 as level 3.
    for (const GameHoseConfig& row : gamehoseConfig.datas)
      _HoseConfigData[static_cast<HoseUnitType>(row.UtilID / 10)].push_back(&row);
  }
  gameSavesData.clear();
  for (const GameSave& row : gameSave.datas) gameSavesData.push_back(&row);
  return {};
}

// ---------------------------------------------------------------- row look-ups

const GameAcheve* ConfigTables::GetAcheveConfig(int achID) const { return firstByID(gameAcheve.datas, achID); }

const GameSchool* ConfigTables::GetSchoolIDConfig(int schoolID) const {
  return firstByID(schoolData.datas, schoolID);
}

// Searches by Profession, not by ID, and runs to the end of the table, so the last matching row
// wins, unlike firstByID.
const GameOccupation* ConfigTables::GetGameOccupation(int occupationid) const {
  const GameOccupation* found = nullptr;
  for (const GameOccupation& r : occuData.datas)
    if (r.Profession == occupationid) found = &r;
  return found;
}

// The same last-match search, but by the row's own ID.
const GameOccupation* ConfigTables::GetGameOccupationID(int occupationid) const {
  const GameOccupation* found = nullptr;
  for (const GameOccupation& r : occuData.datas)
    if (r.ID == occupationid) found = &r;
  return found;
}

// SpecialtyID and SpecialtyName are parallel lists, so the position of the matching ID selects the
// name. ID cells that are not whole numbers are passed over without a log line, and a null
// occupation, an unknown ID or a names list that is too short gives an empty string.
std::string ConfigTables::GetSpecialtyName(const GameOccupation* occupation, int speciaid) const {
  if (!occupation) return "";
  for (size_t i = 0; i < occupation->SpecialtyID.size(); ++i) {
    int v = 0;
    const std::string& c = occupation->SpecialtyID[i];
    auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
    if (ec == std::errc() && p == c.data() + c.size() && v == speciaid)
      return i < occupation->SpecialtyName.size() ? occupation->SpecialtyName[i] : "";
  }
  return "";
}

const GameHose* ConfigTables::GetHoseConfig(int id) const { return firstByID(gameHose.datas, id); }

// Levels count from 1 while the last digit of UtilID counts from 0, so the digits 0 to 9 stand for
// levels 1 to 10. A miss is logged and gives null.
const GameHoseConfig* ConfigTables::GetHomeConfigData(HoseUnitType unittype, int lv) const {
  auto it = _HoseConfigData.find(unittype);
  if (it != _HoseConfigData.end())
    for (const GameHoseConfig* r : it->second)
      if (r->UtilID % 10 + 1 == lv) return r;
  eng::logError(std::string("未找到建筑类型：") + HoseUnitTypeName(unittype) + ",等级：" + std::to_string(lv));
  return nullptr;
}

const GameHoseGold* ConfigTables::GetHomeGoldData(int id) const { return firstByID(gameHoseGold.datas, id); }

// Looks only among events of the given type: an ID that exists under another type gives null,
// without a log line. The overload below takes the ID alone and returns the type's number instead
// of a row.
const GameEvent* ConfigTables::GetEventTypeToConfig(EventType eventType, int eventID) const {
  auto it = _GameEventDic.find(eventType);
  if (it == _GameEventDic.end()) return nullptr;
  for (const GameEvent* e : it->second)
    if (e->ID == eventID) return e;
  return nullptr;
}

int ConfigTables::GetEventTypeToConfig(int eventID) const {
  auto it = _allEventDics.find(eventID);
  if (it == _allEventDics.end()) {
    eng::logError("事件id 错误");
    return 0;
  }
  return it->second->EventType;
}

const GameEventChance* ConfigTables::GetEventChanceID(int chanceID) const {
  return firstByID(gameEventChance.datas, chanceID);
}

const GameEventCost* ConfigTables::GetEventCostGoldConfig(int costID) const {
  return firstByID(gameEventCost.datas, costID);
}

const GameEventStats* ConfigTables::GetEventStatsConfig(int id) const {
  const GameEventStats* r = firstByID(gameEventStats.datas, id);
  if (!r) eng::logError("GameEventStats id  error,id : " + std::to_string(id));
  return r;
}

const GameLoveEvent* ConfigTables::GetGameLoveEventData(int loveID) const {
  const GameLoveEvent* r = firstByID(gameLoveEvent.datas, loveID);
  if (!r) eng::logError("爱心事件配置错误, ID:" + std::to_string(loveID));
  return r;
}

// An unknown key gives an empty string without logging, and LanguageType::None reads the
// simplified Chinese column.
std::string ConfigTables::GetLanguageStr(const std::string& key, LanguageType language) const {
  auto it = _AllLanguageData.find(key);
  if (it == _AllLanguageData.end()) return "";
  switch (language) {
    case LanguageType::None:
    case LanguageType::CN: return it->second->ChineseSimplified;
    case LanguageType::FCN: return it->second->ChineseTraditional;
    case LanguageType::EN: return it->second->English;
  }
  return "";
}

int ConfigTables::GetFamilyRoleFirstLove() const {
  return basicData.datas.empty() ? 0 : basicData.datas.front().LovePoint;
}
int ConfigTables::GetFamilyRoleFirstGold() const { return basicData.datas.empty() ? 0 : basicData.datas.front().Gold; }
// BeginTime is a text cell holding a packed date; a missing row or a malformed cell gives 0.
// GetRoleInitEconomy divides the result by 10000 to get the starting year.
int ConfigTables::GetFamilyRoleFirstTime() const {
  if (basicData.datas.empty()) return 0;
  const GameBasics& b = basicData.datas.front();
  return ParseCell(b.BeginTime, "GameBasics", b.ID, "BeginTime").value_or(0);
}

// ---------------------------------------------------------------- draws

int ConfigTables::GetGameTime(DayType type, int t) {
  // For t = 20240315, Day gives 15, Month takes the last two digits of 202403 and gives 3, and the
  // default branch gives the year 2024.
  switch (type) {
    case DayType::YMD: return t;
    case DayType::Day: return lastDigits(t, 2);
    case DayType::Month: return lastDigits(t / 100, 2);
    default: return lastDigits(t / 10000, 4);
  }
}

std::string ConfigTables::GetFamilyRoleName(RoleSex roleSex, eng::Random& rng) const {
  const auto& rows = roleNameData.datas;
  if (rows.empty()) return "";
  // The integer range leaves out its upper end, which is what keeps the index inside the table. An
  // empty table returns earlier and uses up no draw.
  const GameRoleName& r = rows[static_cast<size_t>(rng.range(0, static_cast<int>(rows.size())))];
  return roleSex == RoleSex::Boy ? r.BoyName : r.GrilName;
}

std::string ConfigTables::GetRandomFamilyName(eng::Random& rng) const {
  const auto& rows = roleNameData.datas;
  if (rows.empty()) return "";
  return rows[static_cast<size_t>(rng.range(0, static_cast<int>(rows.size())))].FamilyName;
}

// One cell is a fixed age, returned without yearnum and without a draw. Two cells are offsets from
// yearnum, and the + 1 makes the upper one reachable.
int ConfigTables::GetInitRoleYear(RoleChild roleChild, int yearnum, eng::Random& rng) const {
  const GameInitStats* row = firstByID(statsData.datas, static_cast<int>(roleChild));
  if (!row || row->InitYare.empty()) {
    eng::logError(std::string(" GameInitStats  is null ! id: ") + RoleChildName(roleChild));
    return 0;
  }
  auto a = ParseCell(row->InitYare[0], "GameInitStats", row->ID, "InitYare");
  if (!a) return 0;
  if (row->InitYare.size() == 1) return *a;
  auto b = ParseCell(row->InitYare[1], "GameInitStats", row->ID, "InitYare");
  if (!b) return 0;
  // The lower end is never below 22. With offsets -2 and 3, a yearnum of 25 draws from 23 to 28,
  // while a yearnum of 20 has its 18 raised to 22 and draws 22 or 23.
  int low = yearnum + *a <= 22 ? 22 : yearnum + *a;
  return rng.range(low, yearnum + *b + 1);
}

int ConfigTables::GetInitRoleOccupation(int buildBaby, eng::Random& rng) const {
  const auto& rows = occuData.datas;
  // A row without an achievement is open to all; otherwise buildBaby must reach that achievement's
  // AcheveNum. A row naming an unknown achievement stays locked.
  auto eligible = [&](const GameOccupation& r) {
    if (r.AcheveID == 0) return true;
    const GameAcheve* a = GetAcheveConfig(r.AcheveID);
    return a && buildBaby >= a->AcheveNum;
  };
  // The draw repeats until it hits a usable row; without one it would never end.
  bool any = false;
  for (const GameOccupation& r : rows) any = any || (eligible(r) && r.Profession != 0);
  if (!any) {
    eng::logError("GameOccupation: no row that can be drawn (eligible with a non-zero Profession)");
    return 0;
  }
  // Rejected rows are drawn again, so usable rows keep equal chances, but the number of draws
  // varies. Changing the table's rows or their order therefore shifts later results for the same
  // seed.
  while (true) {
    const GameOccupation& r = rows[static_cast<size_t>(rng.range(0, static_cast<int>(rows.size())))];
    if (eligible(r) && r.Profession != 0) return r.Profession;
  }
}

int ConfigTables::GetInitRoleSpecialty(int professionid, eng::Random& rng) const {
  // The first row of the profession decides; later ones are not looked at. An empty specialty list
  // gives 0 without a draw.
  for (const GameOccupation& r : occuData.datas) {
    if (r.Profession != professionid) continue;
    if (r.SpecialtyID.empty()) return 0;
    const std::string& cell = r.SpecialtyID[static_cast<size_t>(rng.range(0, static_cast<int>(r.SpecialtyID.size())))];
    return ParseCell(cell, "GameOccupation", r.ID, "SpecialtyID").value_or(0);
  }
  return 0;
}

// Gives one school number per stage, counted from 1, with 0 for none. Row k must carry ID k + 1,
// so a row out of its place leaves that stage at 0.
std::array<int, 4> ConfigTables::GetSchoolID(int educational, eng::Random& rng) const {
  std::array<int, 4> out{0, 0, 0, 0};
  const auto& rows = schoolData.datas;
  for (size_t k = 0; k < rows.size() && k < 4; ++k)
    if (rows[k].ID == static_cast<int>(k) + 1)
      out[k] = rng.range(1, static_cast<int>(rows[k].SchoolName.size()) + 1);
  // The fourth number is drawn above even when it is cleared here, so the generator advances
  // equally with or without further education.
  if (educational <= 0) out[3] = 0;
  return out;
}

// The column pointer lets four stats share one draw. Two cells "60" and "80" give 60 to 79, a
// single "80" gives 0 to 79: the upper end is left out, unlike in GetInitRoleYear. If an ID
// repeats, the last row counts.
int ConfigTables::statDraw(RoleChild id, StrList GameInitStats::*column, const char* field, eng::Random& rng) const {
  const GameInitStats* row = nullptr;
  for (const GameInitStats& r : statsData.datas)
    if (r.ID == static_cast<int>(id)) row = &r;
  if (!row) {
    eng::logError(std::string(" GameInitStats  is null ! id: ") + RoleChildName(id));
    return 0;
  }
  const StrList& cell = row->*column;
  if (cell.empty()) {
    eng::logError(std::string("GameInitStats: ID ") + std::to_string(row->ID) + ": " + field + " is empty");
    return 0;
  }
  auto a = ParseCell(cell[0], "GameInitStats", row->ID, field);
  if (!a) return 0;
  if (cell.size() == 1) return rng.range(0, *a);
  auto b = ParseCell(cell[1], "GameInitStats", row->ID, field);
  if (!b) return 0;
  return rng.range(*a, *b);
}

int ConfigTables::GetRoleHealth(RoleChild id, eng::Random& rng) const {
  return statDraw(id, &GameInitStats::Health, "Health", rng);
}
int ConfigTables::GetRoleIntelligence(RoleChild id, eng::Random& rng) const {
  return statDraw(id, &GameInitStats::Intelligence, "Intelligence", rng);
}
int ConfigTables::GetRoleCharm(RoleChild id, eng::Random& rng) const {
  return statDraw(id, &GameInitStats::Charm, "Charm", rng);
}
int ConfigTables::GetRoleHappy(RoleChild id, eng::Random& rng) const {
  return statDraw(id, &GameInitStats::Happy, "Happy", rng);
}

int ConfigTables::GetRoleProficiency(RoleChild roleChild, int roleYear, int roleEducational, int roleWork,
                                     eng::Random& rng) const {
  if (roleChild == RoleChild::Leading) return 0;
  if (roleEducational > 0) {
    const GameInitStats* row = firstByID(statsData.datas, static_cast<int>(roleChild));
    if (!row) return 0;
    if (row->Proficiency.size() < 2) {
      eng::logError("GameInitStats: ID " + std::to_string(row->ID) + ": Proficiency needs two cells");
      return 0;
    }
    auto a = ParseCell(row->Proficiency[0], "GameInitStats", row->ID, "Proficiency");
    auto b = a ? ParseCell(row->Proficiency[1], "GameInitStats", row->ID, "Proficiency") : std::nullopt;
    if (!b) return 0;
    int v = rng.range(*a, *b);
    // Working years count from 22 here and from 18 for those without further education below. The
    // cast drops the fraction: at 30 the bonus is 8 * 0.6 = 4.8, so 4, against 12 * 0.6 = 7.2, so
    // 7, on the other path.
    if (roleWork > 0) v += static_cast<int>(static_cast<float>(roleYear - 22) * 0.6f);
    return v;
  }
  return roleWork > 0 ? static_cast<int>(static_cast<float>(roleYear - 18) * 0.6f) : 0;
}

int ConfigTables::GetRoleEconomy(RoleChild, int, int roleWork, int roleOccupation, eng::Random& rng) const {
  int result = 0;
  // The loop does not stop at a match: each row of the profession makes its own draw and the last
  // one's value is returned. roleWork picks the column, and cells "3000" and "5000" give 3000 to
  // 4999.
  for (const GameOccupation& r : occuData.datas) {
    if (r.Profession != roleOccupation) continue;
    const StrList& range = roleWork > 0 ? r.WorkingMoney : r.BasicMoney;
    const char* field = roleWork > 0 ? "WorkingMoney" : "BasicMoney";
    if (range.size() < 2) {
      eng::logError("GameOccupation: ID " + std::to_string(r.ID) + ": " + field + " needs two cells");
      return 0;
    }
    auto a = ParseCell(range[0], "GameOccupation", r.ID, field);
    auto b = a ? ParseCell(range[1], "GameOccupation", r.ID, field) : std::nullopt;
    if (!b) return 0;
    result = rng.range(*a, *b);
  }
  return result;
}

int ConfigTables::GetRoleInitEconomy(RoleChild roleChild, int familyTime, eng::Random& rng) const {
  if (roleChild != RoleChild::Leading) return 0;
  const GameInitStats* row = firstByID(statsData.datas, static_cast<int>(roleChild));
  if (!row) {
    eng::logError(std::string(" GameInitStats  is null ! id: ") + RoleChildName(roleChild));
    return 0;
  }
  int m = row->Money;
  int y0 = GetFamilyRoleFirstTime() / 10000;
  int y = familyTime / 10000;
  constexpr int interval = GameConfigSetting::RoleMaxIntervalYear;
  // Whole intervals only, by integer division: with an interval of 10, for example, 25 years since
  // the start would make 2 steps.
  int steps = interval == 0 ? 0 : (y - y0) / interval;
  int low = m + GameConfigSetting::RoleMaxIntervalIncreaseMoney * steps;
  constexpr int cap = GameConfigSetting::MaxIncreaseYear;
  // The comparison is by size without sign, but the value put in is cap itself, sign included.
  if (std::abs(low) >= std::abs(cap)) low = cap;
  float lowF = static_cast<float>(low);
  // Both ends are floats, so this is a draw over fractions from low to low times the growth ratio,
  // cut to an integer afterwards.
  return static_cast<int>(rng.range(lowF, GameConfigSetting::ChildGrowthRatio * lowF));
}

// Rebuilds a person's school history from the chosen school numbers, oldest stage first. An empty
// list gives no entries; a shorter one reads as 0 for the stages it lacks.
std::vector<SchoolLogEntry> ConfigTables::GetRoleBasicsLog(int roleYear, const std::vector<int>& roleSchoolID,
                                                          int roleEducational, int roleOccupation, int familyTime,
                                                          LanguageType language) const {
  std::vector<SchoolLogEntry> out;
  if (roleSchoolID.empty()) return out;
  int Y = GetGameTime(DayType::Year, familyTime);
  static constexpr int kStartAge[4] = {6, 12, 15, 18};
  for (int k = 0; k < 4; ++k) {
    const GameSchool* row = GetSchoolIDConfig(k + 1);
    if (!row) eng::logError("学校配置表错误 !  id : " + std::to_string(k + 1));
    int school = k < static_cast<int>(roleSchoolID.size()) ? roleSchoolID[static_cast<size_t>(k)] : 0;
    // Stage 3 is optional, so a 0 there ends the history quietly; a 0 in an earlier stage is
    // logged below and its entry still added.
    if (k == 3 && school == 0) break;
    if (!row) continue;
    SchoolLogEntry e;
    e.LogType = static_cast<int>(LogType::XueLi);
    // The birth year is Y - roleYear: someone aged 30 in 2024 was born in 1994 and starts the
    // first school on 2000-1-1.
    e.LogTime = std::to_string(Y - roleYear + kStartAge[k]) + "-1-1";
    if (school >= 1 && static_cast<size_t>(school) <= row->SchoolName.size())
      e.text1 = row->SchoolName[static_cast<size_t>(school - 1)];
    else
      eng::logError("GameSchool: ID " + std::to_string(row->ID) + " has no school number " + std::to_string(school));
    // Only this stage carries a specialty, with roleEducational as its ID. An unknown occupation
    // is logged, and GetSpecialtyName accepts the null, leaving just the label.
    if (k == 3) {
      const GameOccupation* occ = GetGameOccupation(roleOccupation);
      if (!occ) eng::logError("school id is error ! id : " + std::to_string(roleOccupation));
      e.text2 = GetLanguageStr("rizhizhuanye", language) + GetSpecialtyName(occ, roleEducational);
    }
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<FreeUnit> ConfigTables::GetFreeUnit() const {
  std::vector<FreeUnit> out;
  for (const GameHose& r : gameHose.datas)
    if (r.UnitLock == 1) out.push_back({r.ID, r.UnitLv});
  return out;
}

// Finds the event tied to an exact age through ConditionsTow; the first in table order wins, and 0
// means that age has none.
int ConfigTables::GetFamilyRoleEventImmobilizationID(int roleYear) const {
  auto it = _GameEventDic.find(EventType::EventImmobilization);
  if (it == _GameEventDic.end()) return 0;
  for (const GameEvent* e : it->second)
    if (e->ConditionsTow == roleYear) return e->ID;
  return 0;
}

// Describes one partner of a couple node. Work and schooling come from the person's own record,
// but RoleMate is kept only on the line member and the children belong to the couple, so both
// partners share those. Nothing is returned when the requested record does not exist.
std::optional<TriggerMember> TriggerMemberOf(const TreeNode& couple, bool mateNode) {
  if (!couple.familyData || (mateNode && !couple.familyData->mateData)) return std::nullopt;
  const FamilyData& line = *couple.familyData;
  const RoleBaseData& rec = mateNode ? static_cast<const RoleBaseData&>(*line.mateData) : line;
  TriggerMember m;
  m.RoleID = rec.RoleID;
  m.isMateNode = mateNode;
  m.RoleMate = line.RoleMate;
  m.RoleWork = rec.RoleWork;
  m.RoleEntrepreneur = rec.RoleEntrepreneur;
  m.RoleSchoolID.assign(rec.RoleSchoolID.begin(), rec.RoleSchoolID.end());
  m.partnerKnown = mateNode || line.mateData != nullptr;
  // Each partner looks at the other's death flag. Without a mate record this is 0, so partnerKnown
  // must be tested before a 0 is read as alive.
  m.partnerDead = mateNode ? line.RoleDead : (line.mateData ? line.mateData->RoleDead : 0);
  m.childCount = static_cast<int>(couple.Children.size());
  return m;
}

// Returns the first row whose conditions all hold, so table order is priority and a narrow row has
// to stand before a broader one. A condition of 0 places no demand. No match is logged and gives
// null.
const GameTriggerChance* ConfigTables::GetTriggerChanceConfig(int age, const TriggerMember& m) const {
  // Index 3 is the fourth stage, the one GetSchoolID clears when there is no further education.
  bool college = m.RoleSchoolID.size() > 3 && m.RoleSchoolID[3] != 0;
  bool lineSingle = !m.isMateNode && m.RoleMate == 0;
  for (const GameTriggerChance& r : gameTriggerChance.datas) {
    if (r.YearSection.size() < 2 || age < r.YearSection[0] || age > r.YearSection[1]) continue;
    if (r.ConditionsOne == 2 && !college) continue;
    if (r.ConditionsOne == 1 && college) continue;
    if (r.ConditionsTwo == 2 && m.RoleWork == 0) continue;
    if (r.ConditionsTwo == 1 && m.RoleWork == 1) continue;
    // The mate counts as partnered whatever RoleMate says. A line member whose RoleMate is neither
    // 0 nor 1 passes both this test and the next.
    if (r.ConditionsThree == 2 && !(m.isMateNode || m.RoleMate != 0)) continue;
    if (r.ConditionsThree == 1 && !(!m.isMateNode && m.RoleMate != 1)) continue;
    // 1 asks for a dead partner and 2 for a living one. Either rules out a line member with
    // RoleMate 0, or one with no partner record.
    if (r.ConditionsFour != 0) {
      if (lineSingle || !m.partnerKnown) continue;
      if (r.ConditionsFour == 1 && m.partnerDead == 0) continue;
      if (r.ConditionsFour == 2 && m.partnerDead == 1) continue;
    }
    // Values 1 to 4 ask for exactly 0 to 3 children, one less than the value; 5 is open-ended and
    // asks for 4 or more.
    if (r.ConditionsFive == 5 && !(m.childCount > 3)) continue;
    if (r.ConditionsFive != 0 && r.ConditionsFive != 5 && m.childCount != r.ConditionsFive - 1) continue;
    if (r.ConditionsSix == 2 && m.RoleEntrepreneur == 0) continue;
    if (r.ConditionsSix == 1 && m.RoleWork == 0) continue;
    return &r;
  }
  eng::logError("GameTriggerChance 没找到符合条件配置" + std::to_string(m.RoleID));
  return nullptr;
}

}  // namespace hl
