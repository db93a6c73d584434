/*
 * Judges a data folder file by file, choosing the check by file name, and collects one line per
 * problem. Saves and achievements go through the game's own readers and usability checks, the
 * save's family tree is also walked for repeated ids, and the preferences store is queried through
 * SQLite. The helpers return an empty string for "no problem", which CheckDataFolder relies on
 * when it builds its list.
 */
#include "tests/robust/DataFolderCheck.h"

#include <sqlite3.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/DataFolder.h"
#include "game/model/SaveJson.h"

namespace hl::test {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Members and spouses, each id once; an empty string when the tree is whole.
std::string CountPeople(const TreeNode& root, int& count) {
  std::set<int> seen;
  std::vector<const TreeNode*> stack{&root};
  while (!stack.empty()) {
    const TreeNode* n = stack.back();
    stack.pop_back();
    for (const RoleBaseData* r : {static_cast<const RoleBaseData*>(n->familyData.get()),
                                  static_cast<const RoleBaseData*>(n->familyData->mateData.get())}) {
      // A spouse record counts only while RoleMate is non-zero; with RoleMate 0 the mateData
      // object is passed over even if it exists.
      if (!r || (r == n->familyData->mateData.get() && n->familyData->RoleMate == 0)) continue;
      if (!seen.insert(r->RoleID).second) return "person " + std::to_string(r->RoleID) + " appears twice";
    }
    for (const auto& c : n->Children) stack.push_back(c.get());
  }
  // Reached only when no id repeats, so after a failure the caller's count keeps its old value, 0
  // in CheckDataFolder.
  count = static_cast<int>(seen.size());
  return "";
}

std::string CheckSave(const std::string& text, int& members) {
  try {
    auto save = ReadSaveJson(text);
    // CountPeople follows the tree root and familyData without null tests, so it runs only after
    // this check has raised nothing.
    if (std::string p = CheckSaveUsable(*save); !p.empty()) return p;
    return CountPeople(*save->roleTreeNode, members);
  } catch (const SaveFormatError& e) {
    return e.what();
  }
}

std::string CheckAcheve(const std::string& text) {
  try {
    return CheckAcheveUsable(*ReadAcheveJson(text));
  } catch (const SaveFormatError& e) {
    return e.what();
  }
}

std::string CheckStore(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict;
  // Without the create flag a missing file is an error, not a new empty store. Write access lets
  // SQLite recover a log left by a killed writer.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The statement must be finalized before the close, which SQLite refuses while one is open.
    sqlite3_finalize(st);
    if (verdict == "ok" &&
        sqlite3_exec(db, "SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr) != SQLITE_OK)
      verdict = "no prefs table";
  } else {
    verdict = sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return verdict == "ok" ? "" : verdict;
}

}  // namespace

FolderCheck CheckDataFolder(const fs::path& dir) {
  FolderCheck out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    std::string problem;
    // The lock and SQLite's side files are not judged alone; SQLite reads the log itself when
    // CheckStore opens the store.
    if (name == "hearthline.lock" || name == "prefs.sqlite3-wal" || name == "prefs.sqlite3-shm") continue;
    // Tested before the other names, so a half-written save counts as a leftover and not as a
    // damaged file.
    if (name.find(eng::DataFolder::kTempMark) != std::string::npos) {
      ++out.leftoverTemps;  // never read by the game, removed at its next start
      continue;
    }
    if (name.find(".damaged-") != std::string::npos) {
      problem = "was kept aside as damaged";
    } else if (name == "prefs.sqlite3") {
      problem = CheckStore(e.path());
    } else if (name == "roletreedata1.json" || name == "roletreedata1.json.bak") {
      int members = 0;
      problem = CheckSave(ReadAll(e.path()), members);
      // The backup must read too, but its head count is not reported.
      if (name == "roletreedata1.json") out.members = members;
    } else if (name == "roleacheve.json" || name == "roleacheve.json.bak") {
      problem = CheckAcheve(ReadAll(e.path()));
    } else if (!EndsWith(name, ".png")) {
      problem = "is not a file the game writes";
    }
    if (!problem.empty()) out.problems.push_back(name + ": " + problem);
  }
  if (ec) out.problems.push_back(dir.string() + ": " + ec.message());
  return out;
}

}  // namespace hl::test
