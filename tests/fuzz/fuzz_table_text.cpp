// One table's text through the real loader, plain and enciphered. The input is
// "<TableName>\n<text>"; the other 16 tables are empty ones, so a fault in the
// fuzzed table is the only one the loader can report, and each run parses one
// table, not seventeen (the indexes are built per table, so nothing is lost).
// Without a known name on the first line, the whole input goes to a table picked
// by its first byte. The text is also read as that table's translation file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/rules/tables/JsonAes.h"
#include "game/rules/tables/RowTranslations.h"
#include "game/model/RecordFields.h"
#include "game/model/TableMapper.h"

namespace {

using hl::ConfigTables;

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "fuzz_table_text: %s\n", what.c_str());
  std::abort();
}

const hl::AesKey& Key() {
  static const hl::AesKey key = [] {
    hl::AesKey k;
    for (size_t i = 0; i < k.key.size(); ++i) k.key[i] = static_cast<uint8_t>(0x11 * i + 3);
    for (size_t i = 0; i < k.iv.size(); ++i) k.iv[i] = static_cast<uint8_t>(0x5a ^ i);
    return k;
  }();
  return key;
}

struct OtherTables {
  std::map<std::string, std::string> plain;  // by resource path ("Json/GameEvent")
  std::map<std::string, std::string> enciphered;
};

const OtherTables& Others() {
  static const OtherTables f = [] {
    eng::setLogEcho(false);  // damaged cells are logged; millions of runs would flood stderr
    OtherTables out;
    const std::string empty = R"({"datas": []})";
    for (const char* name : hl::kTableNames) {
      std::string path = std::string("Json/") + name;
      out.plain[path] = empty;
      out.enciphered[path] = hl::JsonAes::EncryptStringToAes(empty, Key());
    }
    return out;
  }();
  return f;
}

ConfigTables::TextSource SourceWith(const std::map<std::string, std::string>& base, const std::string& path,
                                    const std::string& text) {
  return [&base, path, text](const std::string& p) -> std::optional<std::string> {
    if (p == path) return text;
    auto it = base.find(p);
    if (it == base.end()) return std::nullopt;
    return it->second;
  };
}

// A table that loaded must hold what its text says: every present cell, read
// again here straight from the JSON, equals the record's field. Catches a value
// that is quietly changed on the way in (a big number wrapped round, say).
using nlohmann::json;

bool SameInt(const json& v, int got) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t{INT32_MAX} && v.get<uint64_t>() == uint64_t(got);
  if (v.is_number_integer()) return v.get<int64_t>() == int64_t{got};
  return false;
}

template <class T>
void CheckRows(const T& table, std::string_view text) {
  json doc = json::parse(text.begin(), text.end());
  const json& rows = doc.at("datas");
  if (rows.size() != table.datas.size())
    Fault(std::string(T::configName) + ": " + std::to_string(rows.size()) + " rows in the text, " +
          std::to_string(table.datas.size()) + " loaded");
  for (size_t r = 0; r < rows.size(); ++r) {
    const T& row = table.datas[r];
    for (const hl::FieldInfo<T>& fi : hl::recordFields<T>()) {
      auto it = rows[r].find(fi.name);
      if (it == rows[r].end() || it->is_null()) continue;
      const json& v = *it;
      bool same = true;
      switch (fi.kind) {
        case hl::FieldKind::Int: same = SameInt(v, row.*fi.i); break;
        case hl::FieldKind::String: same = v.is_string() && v.get<std::string>() == row.*fi.s; break;
        case hl::FieldKind::IntList: {
          const hl::IntList& l = row.*fi.il;
          same = v.is_array() && v.size() == l.size();
          for (size_t k = 0; same && k < l.size(); ++k) same = SameInt(v[k], l[k]);
          break;
        }
        case hl::FieldKind::StrList: {
          const hl::StrList& l = row.*fi.sl;
          same = v.is_array() && v.size() == l.size();
          for (size_t k = 0; same && k < l.size(); ++k) same = v[k].is_string() && v[k].get<std::string>() == l[k];
          break;
        }
      }
      if (!same)
        Fault(std::string(T::configName) + ": row " + std::to_string(r + 1) + " field \"" + fi.name +
              "\" loaded, but not as written: " + v.dump());
    }
  }
}

void CheckLoaded(ConfigTables& t, const std::string& name, std::string_view text) {
  bool found = false;
  t.ForEachTable([&](auto& table, const std::string&) {
    if (name != std::decay_t<decltype(table)>::configName) return;
    found = true;
    CheckRows(table, text);
  });
  if (!found) Fault("no table member for " + name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const OtherTables& others = Others();
  std::string_view input(reinterpret_cast<const char*>(data), size);

  std::string name;
  std::string text;
  size_t eol = input.find('\n');
  if (eol != std::string_view::npos) {
    std::string_view first = input.substr(0, eol);
    for (const char* n : hl::kTableNames)
      if (first == n) name = n;
  }
  if (!name.empty()) {
    text = std::string(input.substr(eol + 1));
  } else {
    name = hl::kTableNames[size ? data[0] % hl::kTableNames.size() : 0];
    text = std::string(input);
  }
  const std::string path = "Json/" + name;

  // The cipher must give back exactly what it was given, whatever the bytes.
  std::string cipher = hl::JsonAes::EncryptStringToAes(text, Key());
  if (hl::JsonAes::DecryptStringFromAes(cipher, Key()) != text) Fault(name + ": cipher round trip changed the text");

  // Kept for the translation check below: loading the same text twice costs a run a sixth of its time.
  ConfigTables plain;
  const hl::TableLoadError plainErr = plain.LoadPlainTables(SourceWith(others.plain, path, text));
  if (!plainErr) CheckLoaded(plain, name, text);
  // The shipped path (Base64, decipher, map) must judge the text as the plain one does.
  {
    ConfigTables t;
    hl::TableLoadError err = t.LoadTables(SourceWith(others.enciphered, path, cipher), Key());
    if (err.message != plainErr.message)
      Fault(name + ": enciphered load says \"" + err.message + "\", plain load says \"" + plainErr.message + "\"");
  }
  // The bytes themselves as a shipped file: mostly not Base64, sometimes garbage after deciphering.
  {
    ConfigTables t;
    (void)t.LoadTables(SourceWith(others.enciphered, path, text), Key());
  }
  // The content check reports everything the loader stops at, and more.
  std::vector<std::string> faults = hl::checkTableText(name, text);
  bool mapperFault = plainErr && plainErr.table == name && plainErr.message.find("duplicate event ID") == std::string::npos;
  if (mapperFault && faults.empty())
    Fault(name + ": loader refuses the text (\"" + plainErr.message + "\") but the content check finds nothing");
  // The same bytes as that table's translation file: refused with a reason or
  // put over the rows, never a crash.
  {
    hl::RowTranslations translations;
    if (translations.addTable(name, text).empty() && !plainErr) (void)hl::ApplyTranslations(plain, translations);
  }
  return 0;
}
