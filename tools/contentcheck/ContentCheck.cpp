/*
 * Reads the game's config tables from a folder of JSON files, tests them against each other, and
 * gathers every broken rule it finds as a fault in a Report. CheckFolder builds a Checker, may
 * feed it the language keys named by the panel files, then calls run. Loading comes first because
 * it also builds the lookup sets of IDs and event types that the later checks consult. The checks
 * append to the same fault list and do not stop at the first problem, so one run reports as much
 * as it can. With stats switched on, summary lines about the content follow.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "game/model/Enums.h"
#include "game/model/EventIds.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/RecordFields.h"
#include "game/model/TableMapper.h"
#include "game/model/UsedLanguageKeys.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/rules/tables/PlayableTables.h"
#include "game/rules/tables/RowTexts.h"
#include "tools/contentcheck/NameMarkers.h"
#include "tools/contentcheck/TranslationCheck.h"

namespace hl::content {

namespace fs = std::filesystem;

namespace {

// The loader's reading of a decimal cell, so the check and the game agree.
bool decimal(const std::string& s, int& out) {
  // On failure out keeps its old value, so callers must test the result before they read it.
  std::optional<int> v = ConfigTables::ParseDecimal(s);
  if (v) out = *v;
  return v.has_value();
}

// Event types the queue starts without a date: the only valid jump targets
// (a job-search target is started on the spot by the option itself).
bool datelessType(int t) {
  return t == int(EventType::EventSkip) || t == int(EventType::EventGameOver) || t == int(EventType::EventBroke);
}

// The array is indexed by the numeric event type, so its order must follow the EventType values: 0
// gives "None", 7 gives "EventBirth", 27 gives "EventAccident". A new type needs a name at its own
// index and a higher bound in the return line. Out-of-range types give "?" because this also
// labels the statistics, which count types read from unchecked rows.
const char* eventTypeName(int t) {
  static const char* names[] = {"None", "EventImmobilization", "EventCollegiate", "EventBaby", "EventStudent",
                                "EventSkip", "EventSingle", "EventBirth", "EventGeneral", "EventOccupation",
                                "EventFindWork", "EventInvest", "EventOldYear", "EventOldYearDead", "EventPet",
                                "EventAdsGold", "EventHappyLow", "EventHealthLow", "EventBroke", "EventRepayLoan",
                                "EventGameOver", "EventHose", "EventLove", "EventPromotion", "EventBelongOccupation",
                                "EventPetDead", "EventFamilyWork", "EventAccident"};
  return t >= 0 && t <= 27 ? names[t] : "?";
}

// Holds the loaded tables, the indexes built from them and a reference to the caller's Report. An
// instance is meant for one pass: panel keys first if there are any, then run. The Report must
// outlive it, and so must the characters behind the usedKeys views.
class Checker {
 public:
  Checker(const fs::path& dir, Report& r, std::vector<std::string_view> usedKeys)
      : dir_(dir), r_(r), usedKeys_(std::move(usedKeys)) {}

  // Keys the panel files name in their TextLanguage components, with the file.
  void addPanelKeys(const fs::path& panels) {
    // The error code keeps a folder that cannot be opened from throwing here; the iterator is then
    // equal to end and no keys are added.
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(panels, ec)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      std::ifstream in(e.path(), std::ios::binary);
      // The false argument turns off parse exceptions, so malformed JSON gives a discarded value
      // that the next line can test.
      nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
      if (j.is_discarded()) continue;  // the scene loader reports broken panels
      collectKeys(j, e.path().filename().string());
    }
  }

  // Order matters: loadAll fills the tables and indexes everything else reads, and the line with
  // the fault total is added last so that it counts the translation faults too. That total is
  // written even when stats is false. An empty translations path skips the translation check along
  // with its statistics.
  void run(bool stats, const fs::path& translations) {
    loadAll();
    checkUniqueIds();
    for (const TableFault& f : PlayableTablesFaults(t_)) r_.faults.push_back(f);
    checkOccupations();
    checkBuildings();
    checkEvents();
    checkEventsTheGameNeeds();
    checkChances();
    checkCosts();
    checkTriggers();
    checkEventStats();
    checkLanguage();
    checkLove();
    checkSaves();
    checkNames();
    if (!translations.empty()) {
      for (const TableFault& f : CheckTranslations(t_, translations)) r_.faults.push_back(f);
      if (stats) translationLines(translations);
    }
    if (stats) statsLines();
    r_.stats.push_back(std::to_string(r_.faults.size()) + " faults in " + dir_.string());
  }

 private:
  // An id of 0 stands for a fault that belongs to no single row, such as a missing file or a
  // missing event, and an empty field for one that concerns the whole table.
  void fault(const std::string& table, int id, const std::string& field, const std::string& what) {
    r_.faults.push_back({table, id, field, what});
  }

  // Each table type carries its own configName, which gives both the file name and the table name
  // in the faults. A missing file leaves the table empty and the run goes on, so the checks that
  // need rows from that table may add faults of their own.
  template <class T>
  void load(T& table) {
    const std::string name = T::configName;
    fs::path file = dir_ / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      fault(name, 0, "", "file " + file.filename().string() + " is missing");
      return;
    }
    // The whole file is read into a string because mapTableStrict takes text, not a stream.
    std::ostringstream ss;
    ss << in.rdbuf();
    // One parse gives both the shape faults and the rows; a table the game would
    // refuse comes back empty, and the later checks run on what is left.
    for (const std::string& f : mapTableStrict(ss.str(), table)) {
      // "GameEvent: row 3 (ID 10005): field ..." -> keep the part after the table name
      fault(name, 0, "", f.substr(name.size() + 2));
    }
  }

  // Fills the tables, then the indexes. events_ holds pointers to rows inside t_.gameEvent.datas,
  // so that vector must not grow, shrink or be reordered after this point. With repeated event
  // IDs, emplace keeps the first row, and checkUniqueIds reports the others.
  void loadAll() {
    t_.ForEachTable([&](auto& table, const std::string&) { load(table); });
    for (const auto& e : t_.gameEvent.datas) events_.emplace(e.ID, &e);
    for (const auto& r : t_.gameEventCost.datas) costs_.insert(r.ID);
    for (const auto& r : t_.gameEventChance.datas) chances_.insert(r.ID);
    for (const auto& r : t_.gameEventStats.datas) statsIds_.insert(r.ID);
    for (const auto& r : t_.gameAcheve.datas) acheves_.insert(r.ID);
    for (const auto& r : t_.gameHoseGold.datas) posts_.insert(r.ID);
    for (const auto& e : t_.gameEvent.datas) eventTypes_.insert(e.EventType);
  }

  // Insertion into the set fails from the second appearance on, so an ID used three times gives
  // two faults.
  template <class T>
  void unique(const T& table) {
    std::set<int> seen;
    for (const auto& r : table.datas)
      if (!seen.insert(r.ID).second) fault(T::configName, r.ID, "ID", "repeated ID");
  }

  // The tables are listed by hand, not walked with ForEachTable, so a new table gets no check for
  // repeated IDs until it is added here.
  void checkUniqueIds() {
    unique(t_.basicData);
    unique(t_.statsData);
    unique(t_.occuData);
    unique(t_.roleNameData);
    unique(t_.schoolData);
    unique(t_.gameHose);
    unique(t_.gamehoseConfig);
    unique(t_.gameHoseGold);
    unique(t_.gameEvent);
    unique(t_.gameEventChance);
    unique(t_.gameEventCost);
    unique(t_.gameTriggerChance);
    unique(t_.gameEventStats);
    unique(t_.gameLanguage);
    unique(t_.gameLoveEvent);
    unique(t_.gameSave);
    unique(t_.gameAcheve);
  }

  void cellsDecimal(const char* table, int id, const char* field, const StrList& cells, size_t need = 0) {
    CheckCellsDecimal(r_.faults, table, id, field, cells, need);
  }

  // Checks each occupation row by itself and, through specialtyOwner, the specialties across rows.
  // It relies on acheves_ from loadAll.
  void checkOccupations() {
    const auto& rows = t_.occuData.datas;
    std::map<int, int> specialtyOwner;
    for (size_t i = 0; i < rows.size(); ++i) {
      const GameOccupation& r = rows[i];
      // The ID must equal the row position plus one: the row at index 0 needs ID 1, the row at
      // index 4 needs ID 5. Inserting or moving a row therefore means renumbering those after it.
      if (r.ID != static_cast<int>(i) + 1)
        fault("GameOccupation", r.ID, "ID", "ids must run from 1 in row order (row " + std::to_string(i + 1) + ")");
      if (r.AcheveID != 0 && !acheves_.count(r.AcheveID))
        fault("GameOccupation", r.ID, "AcheveID", "achievement " + std::to_string(r.AcheveID) + " does not exist");
      cellsDecimal("GameOccupation", r.ID, "SpecialtyID", r.SpecialtyID);
      if (r.SpecialtyID.size() != r.SpecialtyName.size())
        fault("GameOccupation", r.ID, "SpecialtyName", "must be as long as SpecialtyID");
      for (const std::string& c : r.SpecialtyID) {
        int v;
        // A cell that is not a number is left to the cellsDecimal call above, and 0 may appear in
        // several occupations without counting as shared.
        if (!decimal(c, v) || v == 0) continue;
        // emplace records the first occupation seen with a specialty and otherwise returns the
        // existing entry. The same specialty twice within one occupation passes; in a second
        // occupation it is a fault that names the first owner.
        auto [it, fresh] = specialtyOwner.emplace(v, r.ID);
        if (!fresh && it->second != r.ID)
          fault("GameOccupation", r.ID, "SpecialtyID",
                "specialty " + c + " also belongs to occupation ID " + std::to_string(it->second));
      }
      cellsDecimal("GameOccupation", r.ID, "WorkingMoney", r.WorkingMoney, 2);
      cellsDecimal("GameOccupation", r.ID, "BasicMoney", r.BasicMoney, 2);
      cellsDecimal("GameOccupation", r.ID, "RoleProficiency", r.RoleProficiency);
      cellsDecimal("GameOccupation", r.ID, "ProficiencyMoney", r.ProficiencyMoney);
      if (r.Profession != 0 && r.OccupationName.empty())
        fault("GameOccupation", r.ID, "OccupationName", "an occupation needs at least one job title");
    }
  }

  // Works in two passes: the first sorts GameHoseConfig rows by building type and level, the
  // second tests that each GameHose site can climb through levels that exist. The posts in
  // GameHoseGold are checked on their own at the end.
  void checkBuildings() {
    std::map<int, std::map<int, const GameHoseConfig*>> levels;  // type -> level -> row
    for (const auto& r : t_.gamehoseConfig.datas) {
      // UtilID packs both numbers: the last digit plus one is the level, the rest is the type. 23
      // gives type 2, level 4; 100 gives type 10, level 1. One type can thus have ten levels at
      // most.
      int type = r.UtilID / 10, lv = r.UtilID % 10 + 1;
      if (type < 1 || type > 10) fault("GameHoseConfig", r.ID, "UtilID", "type " + std::to_string(type) + " is not a building type");
      if (!levels[type].emplace(lv, &r).second)
        fault("GameHoseConfig", r.ID, "UtilID", "level " + std::to_string(lv) + " of type " + std::to_string(type) + " is repeated");
      for (int post : r.OccpID)
        if (!posts_.count(post)) fault("GameHoseConfig", r.ID, "OccpID", "post " + std::to_string(post) + " does not exist in GameHoseGold");
      // Rows of type Hose are exempt from the comparison between the number of posts and UtilOccp;
      // their posts must still exist, as tested just above.
      if (type != int(HoseUnitType::Hose) && static_cast<int>(r.OccpID.size()) != r.UtilOccp)
        fault("GameHoseConfig", r.ID, "OccpID", "a business needs one post per UtilOccp (" + std::to_string(r.UtilOccp) + ")");
    }
    for (const auto& r : t_.gameHose.datas) {
      if (r.UnitID < 1 || r.UnitID > 10) {
        fault("GameHose", r.ID, "UnitID", std::to_string(r.UnitID) + " is not a building type");
        // Skipping the rest keeps an unknown type from being looked up in levels, where operator[]
        // would create an empty entry for it.
        continue;
      }
      // The highest level of a type is its number of rows; a site climbs from UnitLv to it.
      const auto& lv = levels[r.UnitID];
      // This is a count, not the highest level number, so a gap shows up in the loop below. With
      // levels 1 and 3 present top is 2, and a site starting at 1 is reported for the missing
      // level 2.
      int top = static_cast<int>(lv.size());
      if (r.UnitLv < 1 || r.UnitLv > std::max(top, 1))
        fault("GameHose", r.ID, "UnitLv", "level " + std::to_string(r.UnitLv) + " outside 1.." + std::to_string(top));
      // The max with 1 makes the loop run for a type without any rows: top is 0, a site with
      // UnitLv 1 passes the range test above, and level 1 is then reported as lacking. A UnitLv
      // beyond top gives an empty loop, so it is reported once, by the range test.
      for (int l = std::max(r.UnitLv, 1); l <= std::max(top, 1); ++l)
        if (!lv.count(l))
          fault("GameHose", r.ID, "UnitLv", "reaches level " + std::to_string(l) + " of type " + std::to_string(r.UnitID) +
                                               ", which GameHoseConfig lacks");
      if (r.UnitLock != 0 && r.UnitLock != 1) fault("GameHose", r.ID, "UnitLock", "must be 0 or 1");
    }
    for (const auto& r : t_.gameHoseGold.datas) {
      if (r.OccpStats < 1 || r.OccpStats > 4) fault("GameHoseGold", r.ID, "OccpStats", "must be 1 to 4");
      if (r.OccpGold.size() != 2) fault("GameHoseGold", r.ID, "OccpGold", "must hold [floor, pay at 100]");
    }
  }

  // Marker k belongs to participant k + 1, and a marker beyond the number the event can have is a
  // fault. With n = 2, "xx" and "po" pass and "mz" is reported. The search is for plain
  // substrings, so an ordinary word such as "report" counts as holding "po".
  void markers(const GameEvent& e, const std::string& field, const std::string& text) {
    int n = NameMarkersOf(e);
    static const char* names[] = {"xx", "po", "mz"};
    for (int k = 0; k < 3; ++k)
      if (k + 1 > n && text.find(names[k]) != std::string::npos)
        fault("GameEvent", e.ID, field, std::string("\"") + names[k] + "\" names participant " + std::to_string(k + 1) +
                                            ", but the event has at most " + std::to_string(n));
  }

  // Money and income cells hold either a plain amount or the ID of a GameEventCost row, told apart
  // by size. "500" and "-1000" are amounts; "1001" must be a cost ID. checkCosts keeps those IDs
  // above 1000, so the two ranges do not overlap.
  void amount(const GameEvent& e, const std::string& field, const std::string& cell, const char* what) {
    int v;
    if (!decimal(cell, v)) {
      fault("GameEvent", e.ID, field, std::string(what) + " \"" + cell + "\" is not a decimal integer");
      return;
    }
    if ((v > 1000 || v < -1000) && !costs_.count(v))
      fault("GameEvent", e.ID, field, std::string(what) + " " + cell + " is above 1000 but no GameEventCost has that ID");
  }

  // Used for both EventSkip cells and result lists that begin with a jump. The caller's field name
  // is more than a label here: its prefix decides which target types are allowed.
  void jumpTarget(const GameEvent& e, const std::string& field, int target) {
    auto it = events_.find(target);
    if (it == events_.end()) {
      fault("GameEvent", e.ID, field, "jump target " + std::to_string(target) + " does not exist");
      return;
    }
    int t = it->second->EventType;
    // rfind with position 0 is a prefix test. A job-search event is accepted as the target of an
    // EventSkip cell, but the same target reached from a ResultIndex list is a fault.
    bool ok = datelessType(t) || (field.rfind("EventSkip", 0) == 0 && t == int(EventType::EventFindWork));
    if (!ok)
      fault("GameEvent", e.ID, field, "jump target " + std::to_string(target) + " has type " + std::to_string(t) +
                                          ", which the queue never starts from a jump");
  }

  // A value above 100 has to be a GameEventChance ID; lower ones are read as direct values unless
  // allPositiveAreIds is set. So 60 normally passes as it stands, but for the job interview's
  // EventChance it must exist as an ID.
  void chanceCell(const GameEvent& e, const std::string& field, int v, bool allPositiveAreIds) {
    bool isId = v > 100 || (allPositiveAreIds && v > 0);
    if (isId && !chances_.count(v))
      fault("GameEvent", e.ID, field, "chance " + std::to_string(v) + " is not a GameEventChance ID");
    // The prefix test matches "Chance[0]" but not "EventChance[0]", so negative numbers are
    // refused in the first column and let through in the second.
    if (v < 0 && field.rfind("Chance[", 0) == 0) fault("GameEvent", e.ID, field, "a chance cannot be negative");
  }

  // Walks each event once, checking its own columns and following its references to costs,
  // chances, stats and other events. The columns BAds, Chance, EventSkip and EventChance run
  // parallel to EventOptions: cell i belongs to option i.
  void checkEvents() {
    static const std::regex costRe("/(\\d+)/");
    for (const GameEvent& e : t_.gameEvent.datas) {
      if (e.EventType < 0 || e.EventType > 27) fault("GameEvent", e.ID, "EventType", std::to_string(e.EventType) + " is not an event type");
      size_t n = e.EventOptions.size();
      // Game-over and promotion panels show a single button.
      size_t minOptions = (e.EventType == int(EventType::EventGameOver) || e.EventType == int(EventType::EventPromotion)) ? 1 : 2;
      if (n < minOptions || n > 5)
        fault("GameEvent", e.ID, "EventOptions", "has " + std::to_string(n) + " options; events have " +
                                                    std::to_string(minOptions) + " to 5");
      // The option dialog has four buttons: a fifth option never reaches the player.
      if (n == 5 && e.ID != event_id::JobInterview)
        fault("GameEvent", e.ID, "EventOptions[4]", "is never shown: the dialog shows four options");
      // A length mismatch is reported here but does not end the checks on the event, which is why
      // the code below compares i with each column's size before it reads a cell.
      for (auto [name, len] : {std::pair<const char*, size_t>{"BAds", e.BAds.size()}, {"Chance", e.Chance.size()},
                               {"EventSkip", e.EventSkip.size()}, {"EventChance", e.EventChance.size()}})
        if (len != n)
          fault("GameEvent", e.ID, name, "has " + std::to_string(len) + " cells for " + std::to_string(n) + " options");
      markers(e, "Title", e.Title);
      markers(e, "EventText", e.EventText);
      for (size_t i = 0; i < n; ++i) {
        const std::string& opt = e.EventOptions[i];
        markers(e, "EventOptions[" + std::to_string(i) + "]", opt);
        // An option text can name prices between slashes: "Pay /1200/ now" captures 1200, which
        // must be a GameEventCost ID. The iterator walks through the matches, so a text with two
        // prices has both checked.
        for (std::sregex_iterator it(opt.begin(), opt.end(), costRe), end; it != end; ++it) {
          int id = 0;
          if (!decimal((*it)[1].str(), id) || !costs_.count(id))
            fault("GameEvent", e.ID, "EventOptions[" + std::to_string(i) + "]",
                  "cost " + (*it)[1].str() + " in \"/" + (*it)[1].str() + "/\" is not a GameEventCost ID");
        }
        if (i < e.BAds.size() && (e.BAds[i] < 0 || e.BAds[i] > 2))
          fault("GameEvent", e.ID, "BAds[" + std::to_string(i) + "]", "must be 0, 1 or 2");
        if (i < e.Chance.size()) chanceCell(e, "Chance[" + std::to_string(i) + "]", e.Chance[i], false);
        if (i < e.EventChance.size())
          chanceCell(e, "EventChance[" + std::to_string(i) + "]", e.EventChance[i],
                     e.ID == event_id::JobInterview);
        // Values of 0 and below mean that the option does not jump. When it does, its result lists
        // may be empty, as they may when its BAds cell is 1.
        bool jump = i < e.EventSkip.size() && e.EventSkip[i] >= 1;
        if (jump) jumpTarget(e, "EventSkip[" + std::to_string(i) + "]", e.EventSkip[i]);
        // Each option owns two result lists, numbered from 1: option 0 has 1 and 2, option 3 has 7
        // and 8. The bound of 4 stops a fifth option from asking for lists 9 and 10.
        if (i < 4) {
          for (int which = 1; which <= 2; ++which)
            resultList(e, static_cast<int>(2 * i) + which, jump || (i < e.BAds.size() && e.BAds[i] == 1));
        }
      }
    }
  }

  // Events the game queues or draws by id or type, whatever the trigger rows say.
  void checkEventsTheGameNeeds() {
    struct Need {
      int id;
      int type;  // -1: any
      const char* why;
    } needs[] = {
        {GameConfigSetting::OldROleDeadEventID, -1, "the old-age death draw"},
        {GameConfigSetting::LoanEventID, -1, "the low-money loan notice"},
        {event_id::Bankruptcy, int(EventType::EventBroke), "bankruptcy"},
        {event_id::GameOver, int(EventType::EventGameOver), "game over"},
    };
    // A missing event is reported under id 0, since there is no row to point at; one with the
    // wrong type is reported under its own ID.
    for (const Need& n : needs) {
      auto it = events_.find(n.id);
      if (it == events_.end())
        fault("GameEvent", 0, "ID", "event " + std::to_string(n.id) + " (" + n.why + ") is missing");
      else if (n.type >= 0 && it->second->EventType != n.type)
        fault("GameEvent", n.id, "EventType", std::string(n.why) + " must have type " + std::to_string(n.type));
    }
    // eventTypes_ was gathered from the loaded events, so one event of a type is enough to satisfy
    // this.
    for (EventType t : {EventType::EventAccident, EventType::EventHappyLow, EventType::EventHealthLow})
      if (!eventTypes_.count(int(t)))
        fault("GameEvent", 0, "EventType", "no event of type " + std::to_string(int(t)) + " " + eventTypeName(int(t)));
    // An occupation event tied to an occupation is drawn again for the member's own one:
    // then every occupation a member can hold needs one.
    std::set<int> professions, covered;
    bool tied = false;
    for (const auto& r : t_.occuData.datas)
      if (r.Profession != 0) professions.insert(r.Profession);
    for (const GameEvent& e : t_.gameEvent.datas) {
      // Conditions of 0 means the event is tied to no occupation. If no event is tied, the
      // coverage test below is skipped entirely; a single tied event makes it apply to every
      // profession. With professions 1, 2 and 3 and events tied to 1 and 2, profession 3 is
      // reported.
      if (e.EventType != int(EventType::EventBelongOccupation) || e.Conditions == 0) continue;
      tied = true;
      covered.insert(e.Conditions);
      if (!professions.count(e.Conditions))
        fault("GameEvent", e.ID, "Conditions", "occupation " + std::to_string(e.Conditions) + " does not exist");
    }
    if (tied)
      for (int p : professions)
        if (!covered.count(p))
          fault("GameOccupation", 0, "Profession", "occupation " + std::to_string(p) + " has no EventBelongOccupation event");
    // Births are meant for couples: a single member has no spouse record to pair with.
    for (const auto& r : t_.gameTriggerChance.datas)
      for (int t : r.EventType)
        if (t == int(EventType::EventBirth) && r.ConditionsThree != 2)
          fault("GameTriggerChance", r.ID, "ConditionsThree", "offers births (type 7) but does not require a married member");
  }

  // Checks one outcome of an option. The list takes one of four forms: empty, a jump when element
  // 0 is above 100, a single element without effects, or at least five elements with text, income,
  // stats and money in places 1 to 4. unused only forgives the empty form; a list that is filled
  // in is still checked in full.
  void resultList(const GameEvent& e, int ri, bool unused) {
    const StrList& l = e.ResultIndex(ri);
    std::string field = "ResultIndex" + std::to_string(ri);
    if (l.empty()) {
      if (!unused) fault("GameEvent", e.ID, field, "is empty: the option has no outcome");
      return;
    }
    int e0;
    if (!decimal(l[0], e0)) {
      fault("GameEvent", e.ID, field, "element 0 \"" + l[0] + "\" is not a decimal integer");
      return;
    }
    if (e0 > 100) {
      // The rest of a jumping list is not examined, whatever its length.
      jumpTarget(e, field, e0);
      return;
    }
    if (l.size() <= 1) return;  // a result without effects
    if (l.size() < 5) {
      fault("GameEvent", e.ID, field, "an outcome needs at least 5 elements (flag, text, income, stats, money)");
      return;
    }
    markers(e, field + "[1]", l[1]);
    amount(e, field + "[2]", l[2], "income");
    int st;
    if (!decimal(l[3], st)) fault("GameEvent", e.ID, field + "[3]", "stats \"" + l[3] + "\" is not a decimal integer");
    else if (!statsIds_.count(st))
      fault("GameEvent", e.ID, field + "[3]", "stats " + l[3] + " is not a GameEventStats ID");
    amount(e, field + "[4]", l[4], "money");
  }

  // IDs must stay above 100 because chanceCell tells an ID from a direct value by that limit.
  // Lowering it in one place means changing the other.
  void checkChances() {
    for (const auto& r : t_.gameEventChance.datas) {
      if (r.ID <= 100) fault("GameEventChance", r.ID, "ID", "chance ids must be above 100");
      if (r.Stats.size() != 4) fault("GameEventChance", r.ID, "Stats", "must hold 4 cells (one per stat)");
      // The size faults do not end the checks on the row, so the loop below tests both lists'
      // sizes itself: a missing divisor is reported as "nothing" instead of being read past the
      // end.
      if (r.ChanceNumber.size() != 4) fault("GameEventChance", r.ID, "ChanceNumber", "must hold 4 cells (one per stat)");
      // A dividing row with a divisor below 1 shows the bare stat instead of a share of it.
      for (size_t k = 0; r.Operation == 1 && r.Chance <= 0 && k < r.Stats.size() && k < 4; ++k)
        if (r.Stats[k] == 1 && (k >= r.ChanceNumber.size() || r.ChanceNumber[k] < 1))
          fault("GameEventChance", r.ID, "ChanceNumber[" + std::to_string(k) + "]",
                "divides the stat by " + std::string(k < r.ChanceNumber.size() ? std::to_string(r.ChanceNumber[k]) : "nothing") +
                    ": a dividing row needs a divisor of at least 1");
    }
  }

  // The limit of 1000 is the same one amount uses to tell a price ID from a plain sum. Section
  // excludes its upper end, so equal bounds would leave no value to pick: [200, 200) is refused,
  // while [200, 201) holds just 200.
  void checkCosts() {
    for (const auto& r : t_.gameEventCost.datas) {
      if (r.ID <= 1000) fault("GameEventCost", r.ID, "ID", "cost ids must be above 1000");
      if (r.Section.size() != 2) fault("GameEventCost", r.ID, "Section", "must hold [low, high)");
      else if (r.Section[1] <= r.Section[0]) fault("GameEventCost", r.ID, "Section", "high must be above low");
    }
  }

  // EventChance holds running totals parallel to EventType, not separate shares. Cells 30, 70, 100
  // stand for shares of 30, 40 and 30.
  void checkTriggers() {
    for (const auto& r : t_.gameTriggerChance.datas) {
      if (r.YearSection.size() != 2 || r.YearSection[0] > r.YearSection[1])
        fault("GameTriggerChance", r.ID, "YearSection", "must hold [low, high] ages with low <= high");
      if (r.EventType.size() != r.EventChance.size())
        fault("GameTriggerChance", r.ID, "EventChance", "must be as long as EventType");
      // Starting at 0 also catches a negative first cell. Equal neighbours are allowed and give
      // the later type no share: in 30, 30, 100 the second type gets 0.
      int prev = 0;
      for (size_t k = 0; k < r.EventChance.size(); ++k) {
        if (r.EventChance[k] < prev)
          fault("GameTriggerChance", r.ID, "EventChance", "cumulative values must not fall (cell " + std::to_string(k) + ")");
        prev = r.EventChance[k];
      }
      // The empty test has to come first, since back() on an empty vector is undefined.
      if (r.EventChance.empty() || r.EventChance.back() != 100)
        fault("GameTriggerChance", r.ID, "EventChance", "cumulative values must end at 100");
      for (int t : r.EventType)
        if (!eventTypes_.count(t))
          fault("GameTriggerChance", r.ID, "EventType", "no event has type " + std::to_string(t));
      for (auto [name, v, top] : {std::tuple<const char*, int, int>{"ConditionsOne", r.ConditionsOne, 2},
                                  {"ConditionsTwo", r.ConditionsTwo, 2}, {"ConditionsThree", r.ConditionsThree, 2},
                                  {"ConditionsFour", r.ConditionsFour, 2}, {"ConditionsFive", r.ConditionsFive, 5},
                                  {"ConditionsSix", r.ConditionsSix, 2}})
        if (v < 0 || v > top) fault("GameTriggerChance", r.ID, name, "must be 0 to " + std::to_string(top));
    }
  }

  // RoleStats numbers its columns from 0, while the record's field list has one field before them,
  // hence the + 1 when the fault looks up the column's name.
  void checkEventStats() {
    for (const auto& r : t_.gameEventStats.datas)
      for (int p = 0; p < 7; ++p)
        if (r.RoleStats(p).size() > 6)
          fault("GameEventStats", r.ID, recordFields<GameEventStats>()[static_cast<size_t>(p) + 1].name,
                "holds more than survival and five stat changes");
  }

  // First indexes the language rows by key, then looks up each key that the code or a panel uses.
  // Rows nobody uses may have empty texts; a used key needs text in all three languages. A key
  // used by both the code and a panel is looked up twice and can give a fault for each user.
  void checkLanguage() {
    std::map<std::string, const GameLanguage*> keys;
    for (const auto& r : t_.gameLanguage.datas) {
      if (!keys.emplace(r.NameStr, &r).second)
        fault("GameLanguage", r.ID, "NameStr", "key \"" + r.NameStr + "\" is repeated (the first row wins)");
    }
    std::vector<std::pair<std::string, std::string>> used;  // key, user
    for (std::string_view k : usedKeys_) used.emplace_back(std::string(k), "the code");
    for (const auto& [k, file] : panelKeys_) used.emplace_back(k, "panel " + file);
    for (const auto& [k, user] : used) {
      auto it = keys.find(k);
      if (it == keys.end()) {
        fault("GameLanguage", 0, "NameStr", "key \"" + k + "\" used by " + user + " is missing");
        continue;
      }
      const GameLanguage& r = *it->second;
      for (auto [name, text] : {std::pair<const char*, const std::string*>{"ChineseSimplified", &r.ChineseSimplified},
                                {"ChineseTraditional", &r.ChineseTraditional}, {"English", &r.English}})
        if (text->empty()) fault("GameLanguage", r.ID, name, "key \"" + r.NameStr + "\" used by " + user + " has no text");
    }
  }

  // Cell 0 of EventText is the text itself, so the decimal test starts at cell 1. A short row is
  // reported for its length, and the cells it does have are still checked.
  void checkLove() {
    for (const auto& r : t_.gameLoveEvent.datas) {
      if (r.EventText.size() < 6) fault("GameLoveEvent", r.ID, "EventText", "must hold text, money and four stat changes");
      for (size_t k = 1; k < r.EventText.size(); ++k) {
        int v;
        if (!decimal(r.EventText[k], v))
          fault("GameLoveEvent", r.ID, "EventText", "cell " + std::to_string(k) + " \"" + r.EventText[k] + "\" is not a decimal integer");
      }
      if (r.EventCost < 0) fault("GameLoveEvent", r.ID, "EventCost", "a price cannot be negative");
    }
  }

  // A name stands in texts whose markers are filled in after it: a name that
  // holds one would be filled in again ("Apollo" is not a safe name).
  void checkNames() {
    for (const auto& r : t_.roleNameData.datas)
      for (auto [field, name] : {std::pair<const char*, const std::string*>{"BoyName", &r.BoyName},
                                 {"GrilName", &r.GrilName}, {"FamilyName", &r.FamilyName}})
        for (const char* m : {"xx", "po", "mz"})
          if (name->find(m) != std::string::npos)
            fault("GameRoleName", r.ID, field, std::string("holds \"") + m + "\", a marker the dialogs fill in");
  }

  // Counts the texts by letting ForEachRowText visit every row text with a callback that only adds
  // one. The callback gets a modifiable string but must leave it alone.
  void translationLines(const fs::path& dir) {
    size_t texts = 0;
    t_.ForEachTable([&](auto& table, const std::string&) {
      ForEachRowText(table, [&](int, const std::string&, std::string&) { ++texts; });
    });
    r_.stats.push_back("row texts: " + std::to_string(texts) + ", translations checked in " + dir.string() +
                       " (Traditional Chinese and English)");
  }

  // An empty table also ends in the fault for slot 1, because one is set only by a row with that
  // ID.
  void checkSaves() {
    bool one = false;
    for (const auto& r : t_.gameSave.datas) {
      one = one || r.ID == 1;
      if (r.UnLock < 0 || r.UnLock > 2) fault("GameSave", r.ID, "UnLock", "must be 0, 1 or 2");
    }
    if (!one) fault("GameSave", 0, "ID", "no slot 1: the game always plays slot 1");
  }

  // Appends the summary lines and adds no faults. It runs on whatever was loaded, so after load
  // faults the numbers can be lower than what the files hold.
  void statsLines() {
    auto& s = r_.stats;
    std::map<int, int> byType;
    for (const auto& e : t_.gameEvent.datas) ++byType[e.EventType];
    s.push_back("events: " + std::to_string(t_.gameEvent.datas.size()));
    for (auto [t, c] : byType) s.push_back("  " + std::to_string(t) + " " + eventTypeName(t) + ": " + std::to_string(c));
    struct Phase {
      const char* name;
      int lo, hi;
    };
    // A trigger row counts for every phase its age range touches, ends included. A row for ages 15
    // to 20 is counted under both Children and Youth, so the counts of the phases cannot be added
    // up.
    static const Phase phases[] = {{"Children 1-17", 1, 17}, {"Youth 18-21", 18, 21}, {"Middle 22-45", 22, 45},
                                   {"MiddleOld 46-59", 46, 59}, {"Old 60+", 60, 200}};
    s.push_back("events a trigger row can draw, by age phase:");
    for (const Phase& p : phases) {
      std::set<int> types;
      for (const auto& r : t_.gameTriggerChance.datas)
        if (r.YearSection.size() == 2 && r.YearSection[0] <= p.hi && r.YearSection[1] >= p.lo)
          types.insert(r.EventType.begin(), r.EventType.end());
      int count = 0;
      // An event counts once per phase however many trigger rows offer its type, because types is
      // a set.
      for (const auto& e : t_.gameEvent.datas) count += types.count(e.EventType) ? 1 : 0;
      s.push_back(std::string("  ") + p.name + ": " + std::to_string(count) + " events of " +
                  std::to_string(types.size()) + " types");
    }
    // Sets are used so that a name repeated in several rows is counted once.
    std::set<std::string> boys, girls, families;
    for (const auto& r : t_.roleNameData.datas) {
      boys.insert(r.BoyName);
      girls.insert(r.GrilName);
      families.insert(r.FamilyName);
    }
    s.push_back("names: " + std::to_string(boys.size()) + " boys, " + std::to_string(girls.size()) + " girls, " +
                std::to_string(families.size()) + " family names");
    int locked = 0;
    for (const auto& r : t_.occuData.datas) locked += r.AcheveID != 0 ? 1 : 0;
    s.push_back("occupations: " + std::to_string(t_.occuData.datas.size()) + " (" + std::to_string(locked) +
                " unlocked by achievements)");
    std::string schools = "schools:";
    // Prints one number per school row, the length of its SchoolName list, in table order.
    for (const auto& r : t_.schoolData.datas) schools += " " + std::to_string(r.SchoolName.size());
    s.push_back(schools);
    s.push_back("buildings: " + std::to_string(t_.gameHose.datas.size()) + " sites, " +
                std::to_string(t_.gamehoseConfig.datas.size()) + " levels, " + std::to_string(t_.gameHoseGold.datas.size()) +
                " posts");
    s.push_back("love offers: " + std::to_string(t_.gameLoveEvent.datas.size()) + ", achievements: " +
                std::to_string(t_.gameAcheve.datas.size()) + ", save slots: " + std::to_string(t_.gameSave.datas.size()));
    s.push_back("language keys: " + std::to_string(t_.gameLanguage.datas.size()) + " (" +
                std::to_string(usedKeys_.size()) + " used by the code)");
    s.push_back("chances: " + std::to_string(t_.gameEventChance.datas.size()) + ", costs: " +
                std::to_string(t_.gameEventCost.datas.size()) + ", stats rows: " +
                std::to_string(t_.gameEventStats.datas.size()) + ", trigger rows: " +
                std::to_string(t_.gameTriggerChance.datas.size()));
  }

  // Walks the whole JSON tree, so a component is found at any depth. An object that matches is
  // still searched for nested ones.
  void collectKeys(const nlohmann::json& j, const std::string& file) {
    if (j.is_object()) {
      auto type = j.find("type");
      auto key = j.find("NameStr");
      // The order of the tests matters: the string test must come before get_ref, which throws on
      // another type, and the insert comes last so that only a usable key is marked as seen. A key
      // found in several panels is kept once, with the file that was visited first.
      if (type != j.end() && *type == "TextLanguage" && key != j.end() && key->is_string() &&
          !key->get_ref<const std::string&>().empty() && seenPanelKeys_.insert(key->get<std::string>()).second)
        panelKeys_.emplace_back(key->get<std::string>(), file);
      for (const auto& [_, v] : j.items()) collectKeys(v, file);
    } else if (j.is_array()) {
      for (const auto& v : j) collectKeys(v, file);
    }
  }

  fs::path dir_;
  Report& r_;
  std::vector<std::string_view> usedKeys_;
  std::vector<std::pair<std::string, std::string>> panelKeys_;
  std::set<std::string> seenPanelKeys_;
  ConfigTables t_;
  // Points into t_.gameEvent.datas, so it is valid only as long as those rows stay where they are.
  std::map<int, const GameEvent*> events_;
  std::set<int> costs_, chances_, statsIds_, acheves_, posts_, eventTypes_;
};

}  // namespace

// An empty panelsDir or translationsDir turns that part off, and a null usedKeys falls back to the
// built-in kUsedLanguageKeys, while a pointer to an empty list means that the code uses no keys.
Report CheckFolder(const fs::path& dir, bool withStats, const fs::path& panelsDir,
                   const std::vector<std::string_view>* usedKeys, const fs::path& translationsDir) {
  // Declared before the Checker, which keeps a reference to it and is destroyed first.
  Report r;
  Checker c(dir, r,
            usedKeys ? *usedKeys : std::vector<std::string_view>(std::begin(kUsedLanguageKeys), std::end(kUsedLanguageKeys)));
  // Must come before run, whose language check reads the gathered panel keys.
  if (!panelsDir.empty()) c.addPanelKeys(panelsDir);
  c.run(withStats, translationsDir);
  return r;
}

}  // namespace hl::content
