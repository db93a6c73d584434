/*
 * Parses a table's JSON text and fills typed rows from it, driven by the field list that
 * recordFields gives for each record type. mapInto checks the outer shape and sizes the rows, then
 * mapRow fills them one by one. A Faults object travels through both, collecting messages and
 * deciding whether work goes on: mapTable ends at the first fault, while strict reading gathers
 * them all. checkTableText picks the record type by table name at run time.
 */
#include "game/model/TableMapper.h"

#include <limits>
#include <tuple>
#include <nlohmann/json.hpp>

#include "game/model/RecordFields.h"

namespace hl {

namespace {

using json = nlohmann::json;

struct Faults {
  const char* table;
  bool strict;
  std::vector<std::string> list;
  bool refused;  // a fault the loader stops at (not just a missing or unknown field)
  // Without strict, callers test this after adding a fault, so the list never grows past one
  // entry.
  bool stop() const { return !strict && !list.empty(); }
  void add(std::string msg, bool refuses = true) {
    list.push_back(std::string(table) + ": " + std::move(msg));
    refused = refused || refuses;
  }
};

// Leaves out untouched on failure. A number written as 1.0 or 1e3 is parsed as floating point and
// refused, although it is whole.
bool toInt(const json& v, int& out) {
  if (!v.is_number_integer()) return false;
  // Unsigned values above the signed range would wrap when read as long long.
  if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
    return false;
  long long x = v.get<long long>();
  if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(x);
  return true;
}

std::string rowLabel(size_t index, const json& row) {
  std::string s = "row " + std::to_string(index + 1);
  if (row.is_object()) {
    auto it = row.find("ID");
    int id = 0;
    if (it != row.end() && toInt(*it, id)) s += " (ID " + std::to_string(id) + ")";
  }
  return s;
}

// The kind of a FieldInfo tells which of its member pointers is used. Fields that are absent, null
// or of the wrong scalar type keep the value the row already had.
template <class T>
void mapRow(const json& row, T& out, const std::string& label, Faults& f) {
  if (!row.is_object()) {
    f.add(label + ": must be an object");
    return;
  }
  const auto& fields = recordFields<T>();
  for (const FieldInfo<T>& fi : fields) {
    auto it = row.find(fi.name);
    if (it == row.end() || it->is_null()) {
      // Passing false keeps a missing field from setting refused, so mapTableStrict still returns
      // the rows.
      if (f.strict) f.add(label + ": field \"" + fi.name + "\" is missing", false);
      if (f.stop()) return;
      continue;
    }
    const json& v = *it;
    std::string bad;
    switch (fi.kind) {
      case FieldKind::Int:
        if (!toInt(v, out.*fi.i)) bad = v.is_number() ? "must be a whole 32-bit number" : "must be a number";
        break;
      case FieldKind::String:
        if (v.is_string()) out.*fi.s = v.get_ref<const std::string&>();
        else bad = "must be a text";
        break;
      case FieldKind::IntList: {
        if (!v.is_array()) {
          bad = "must be a list of numbers";
          break;
        }
        IntList& l = out.*fi.il;
        // Sized first so elements can be written in place. The loop ends at the first bad element,
        // so a field yields one message; elements count from 0, rows from 1.
        l.resize(v.size());
        for (size_t k = 0; k < v.size() && bad.empty(); ++k)
          if (!toInt(v[k], l[k])) bad = "element " + std::to_string(k) + " must be a number";
        break;
      }
      case FieldKind::StrList: {
        if (!v.is_array()) {
          bad = "must be a list of texts";
          break;
        }
        StrList& l = out.*fi.sl;
        l.resize(v.size());
        for (size_t k = 0; k < v.size() && bad.empty(); ++k) {
          if (v[k].is_string()) l[k] = v[k].get_ref<const std::string&>();
          else bad = "element " + std::to_string(k) + " must be a text";
        }
        break;
      }
    }
    if (!bad.empty()) {
      f.add(label + ": field \"" + fi.name + "\" " + bad);
      if (f.stop()) return;
    }
  }
  if (f.strict) {
    // The loader skips unknown keys silently; they are looked for in strict mode only.
    for (auto& [key, _] : row.items()) {
      bool known = false;
      for (const FieldInfo<T>& fi : fields) known = known || key == fi.name;
      if (!known) f.add(label + ": field \"" + key + "\" is not a field of " + T::configName, false);
    }
  }
}

template <class T>
void mapInto(std::string_view text, T& table, Faults& f) {
  json doc;
  try {
    doc = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    f.add("not JSON (byte " + std::to_string(e.byte) + ")");
    return;
  } catch (const json::exception&) {
    // A number too large for a double (1e400) is refused by the parser this way.
    f.add("not JSON (a number out of range)");
    return;
  }
  auto it = doc.is_object() ? doc.find("datas") : doc.end();
  if (!doc.is_object() || it == doc.end() || !it->is_array()) {
    f.add("not a table: the text must be an object with a \"datas\" list");
    return;
  }
  // Clearing before the resize makes each row start from its defaults; resize alone would keep
  // values from an earlier load.
  table.datas.clear();
  table.datas.resize(it->size());
  for (size_t r = 0; r < it->size(); ++r) {
    const json& row = (*it)[r];
    mapRow(row, table.datas[r], rowLabel(r, row), f);
    if (f.stop()) return;
  }
}

template <class T>
std::vector<std::string> checkAs(std::string_view text, MapOptions o) {
  T table;
  Faults f{T::configName, o.strict, {}, false};
  mapInto(text, table, f);
  return f.list;
}

}  // namespace

template <class T>
std::string mapTable(std::string_view plainJson, T& table) {
  Faults f{T::configName, false, {}, false};
  mapInto(plainJson, table, f);
  if (!f.list.empty()) {
    // Drops rows mapped before the fault, so a failed load leaves no half-filled table.
    table.datas.clear();
    return f.list.front();
  }
  return {};
}

template <class T>
std::vector<std::string> mapTableStrict(std::string_view plainJson, T& table) {
  Faults f{T::configName, true, {}, false};
  mapInto(plainJson, table, f);
  if (f.refused) table.datas.clear();
  return f.list;
}

// Every table's mapping is made here, for the loader and the tools to call.
template <class... T>
constexpr auto Instantiate(TableList<T...>) {
  // Taking the addresses forces the templates to be instantiated here, where their bodies are
  // visible; other sources see just the declarations.
  return std::make_tuple(&mapTable<T>..., &mapTableStrict<T>...);
}
// Nothing refers to this constant, so the attribute keeps the compiler from discarding it.
[[gnu::used]] const auto kMappers = Instantiate(AllTables{});

std::vector<std::string> checkTableText(const std::string& name, std::string_view text, MapOptions o) {
  // Stands as the answer unless a table name matches below and replaces it, with an empty list
  // when the text is clean.
  std::vector<std::string> faults{name + ": not one of the 17 tables"};
  AllTables::ForEachType([&]<class T>(std::type_identity<T>) {
    if (name == T::configName) faults = checkAs<T>(text, o);
  });
  return faults;
}

}  // namespace hl
