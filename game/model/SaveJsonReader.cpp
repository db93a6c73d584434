#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/model/JsonTape.h"
#include "game/model/SaveFields.h"
#include "game/model/SaveJson.h"

namespace hl {
namespace {

using nlohmann::json;

// Deeper nesting than this is not a family (a generation costs two levels);
// refusing it keeps the mapping's recursion bounded on a damaged file.
constexpr int kMaxNesting = 6000;

// Where a value sits in the file, kept as a chain of links on the stack and only
// spelt out when something is wrong ("roleTreeNode.Children[2].familyData.RoleID").
struct Path {
  const Path* parent = nullptr;
  const char* key = nullptr;  // null: an index into the parent's list
  size_t index = 0;

  std::string str() const {
    std::string head = parent ? parent->str() : "";
    if (key) return head.empty() ? key : head + "." + key;
    return head + "[" + std::to_string(index) + "]";
  }
};

[[noreturn]] void Fail(const Path* where, const std::string& what) {
  std::string at = where ? where->str() : "";
  throw SaveFormatError((at.empty() ? std::string("file") : at) + ": " + what);
}

using json_tape::Kind;
using json_tape::Tape;
using json_tape::Value;

int ToInt(const Value& v, const Path& where) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  switch (v.kind) {
    case Kind::Uint:
      if (v.u > static_cast<uint64_t>(hi)) Fail(&where, "number out of range");
      return static_cast<int>(v.u);
    case Kind::Int:
      if (v.i < lo || v.i > hi) Fail(&where, "number out of range");
      return static_cast<int>(v.i);
    case Kind::Double:
      if (std::floor(v.d) != v.d || v.d < lo || v.d > hi) Fail(&where, "not a whole number");
      return static_cast<int>(v.d);
    default:
      Fail(&where, "expected a number");
  }
}

// Each reader takes the object and fills the fields of the keys present.
class Fields {
 public:
  Fields(const Tape& tape, uint32_t obj, const Path* where) : tape_(tape), obj_(obj), where_(where) {}

  void Int(const char* key, int& out) const {
    if (const Value* v = Find(key)) out = ToInt(*v, Path{where_, key});
  }
  void Bool(const char* key, bool& out) const {
    if (const Value* v = Find(key)) {
      Path w{where_, key};
      if (v->kind != Kind::True && v->kind != Kind::False) Fail(&w, "expected true or false");
      out = v->kind == Kind::True;
    }
  }
  void Str(const char* key, NullableString& out) const {
    if (const Value* v = Find(key)) {
      Path w{where_, key};
      if (v->kind == Kind::Null)
        out = NullableString::none();
      else if (v->kind == Kind::String)
        out = std::string(tape_.str(*v));
      else
        Fail(&w, "expected a string");
    }
  }
  void IntList(const char* key, NullableList<int>& out) const {
    if (const Value* v = Find(key)) {
      Path w{where_, key};
      if (v->kind == Kind::Null) {
        out = NullableList<int>::none();
        return;
      }
      if (v->kind != Kind::Array) Fail(&w, "expected a list");
      NullableList<int> list;
      list.reserve(v->count);
      size_t i = 0;
      for (uint32_t e = Index(*v) + 1; e < v->end; e = tape_.at(e).end, ++i)
        list.push_back(ToInt(tape_.at(e), Path{&w, nullptr, i}));
      out = std::move(list);
    }
  }
  template <class T, class F>
  void Object(const char* key, std::shared_ptr<T>& out, F&& body) const {
    if (const Value* v = Find(key)) {
      Path w{where_, key};
      out = ReadObj<T>(tape_, Index(*v), &w, body);
    }
  }
  template <class T, class F>
  void ObjList(const char* key, NullableList<std::shared_ptr<T>>& out, F&& body) const {
    if (const Value* v = Find(key)) {
      Path w{where_, key};
      if (v->kind == Kind::Null) {
        out = NullableList<std::shared_ptr<T>>::none();
        return;
      }
      if (v->kind != Kind::Array) Fail(&w, "expected a list");
      NullableList<std::shared_ptr<T>> list;
      list.reserve(v->count);
      size_t i = 0;
      for (uint32_t e = Index(*v) + 1; e < v->end; e = tape_.at(e).end, ++i) {
        Path item{&w, nullptr, i};
        list.push_back(ReadObj<T>(tape_, e, &item, body));
      }
      out = std::move(list);
    }
  }

  // Written as null, never read.
  void Null(const char*) const {}

  template <class T, class F>
  static std::shared_ptr<T> ReadObj(const Tape& tape, uint32_t at, const Path* where, F&& body) {
    const Value& v = tape.at(at);
    if (v.kind == Kind::Null) return nullptr;
    if (v.kind != Kind::Object) Fail(where, "expected an object");
    auto obj = std::make_shared<T>();
    body(Fields(tape, at, where), *obj);
    return obj;
  }

 private:
  const Value* Find(const char* key) const {
    uint32_t at = tape_.find(obj_, key, hint_);
    return at ? &tape_.at(at) : nullptr;
  }
  uint32_t Index(const Value& v) const { return static_cast<uint32_t>(&v - &tape_.at(0)); }
  const Tape& tape_;
  uint32_t obj_;
  const Path* where_;
  mutable uint32_t hint_ = 0;  // keys come in the writer's order: the next one is looked at first
};

void CheckNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxNesting) Fail(nullptr, "nested too deeply");
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
}

// Reads a JSON text without keeping anything of it but the first error.
struct ErrorOnly : nlohmann::json_sax<json> {
  std::string error;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.what();
    return false;
  }
};

// The file read onto a tape. A text our own reader does not take (other than
// plain ASCII, repeated keys) goes through the general parser, which words the
// error or writes the same values back as plain text for the tape.
struct Doc {
  std::string plain;
  Tape tape;
  explicit Doc(std::string_view text) {
    // The tape measures the nesting of what it takes; the general parser is
    // only trusted with texts known to nest within the limit.
    if (tape.parse(text)) {
      if (tape.nesting() > kMaxNesting) Fail(nullptr, "nested too deeply");
    } else {
      CheckNesting(text);
      // Most texts the tape refuses are not JSON at all: the general parser
      // words the error without building a document first.
      ErrorOnly check;
      if (!json::sax_parse(text.begin(), text.end(), &check)) Fail(nullptr, "not JSON (" + check.error + ")");
      json doc = json::parse(text.begin(), text.end(), nullptr, false);
      if (doc.is_discarded()) Fail(nullptr, "not JSON");
      plain = doc.dump(-1, ' ', true);
      if (!tape.parse(plain)) Fail(nullptr, "not JSON");
    }
    if (tape.at(0).kind != Kind::Object) Fail(nullptr, "expected an object");
  }
  Doc(const Doc&) = delete;
  Doc& operator=(const Doc&) = delete;
};

template <class T, class F>
std::shared_ptr<T> ReadTop(std::string_view text, F&& body) {
  const Doc doc(text);
  return Fields::ReadObj<T>(doc.tape, 0, nullptr, body);
}

// Generations below and including `root`, without recursion.
int Generations(const TreeNode& root) {
  int most = 0;
  std::vector<std::pair<const TreeNode*, int>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [n, depth] = stack.back();
    stack.pop_back();
    most = std::max(most, depth);
    for (const auto& c : n->Children)
      if (c) stack.push_back({c.get(), depth + 1});
  }
  return most;
}

}  // namespace

std::shared_ptr<PlayerSaveData> ReadSaveJson(std::string_view text) {
  const Doc doc(text);
  const Tape& tape = doc.tape;
  auto save = Fields::ReadObj<PlayerSaveData>(tape, 0, nullptr, [](auto&& f, auto& d) { save_fields::Save(f, d); });
  // The founder's node and record have no default: a file without them is not a
  // family, so they stay empty for the usability check to refuse.
  uint32_t hint = 0;
  const uint32_t root = tape.find(0, "roleTreeNode", hint);
  if (!root || tape.at(root).kind != Kind::Object) {
    save->roleTreeNode = nullptr;
  } else if (save->roleTreeNode) {
    hint = 0;
    if (!tape.find(root, "familyData", hint)) save->roleTreeNode->familyData = nullptr;
  }
  // The writer nests a member's record, its spouse and their log entries four
  // levels below the member's node: a tree the writer could not write back
  // within the reading limit would make the game's own next save unreadable.
  if (save->roleTreeNode && 2 * Generations(*save->roleTreeNode) + 4 > kMaxNesting)
    Fail(nullptr, "roleTreeNode: too many generations");
  return save;
}
std::shared_ptr<PlayerAcheve> ReadAcheveJson(std::string_view text) {
  return ReadTop<PlayerAcheve>(text, [](auto&& f, auto& d) { save_fields::Acheve(f, d); });
}

bool IsNoRecordText(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // A byte-order mark alone is as empty as nothing.
  if (text == "\xEF\xBB\xBF") return true;
  return text.empty() || text == "null";
}

namespace {

std::string CheckRole(const RoleBaseData& d, const Path& where) {
  if (!d.RoleSchoolID.writesNull() && d.RoleSchoolID.size() != 4)
    return where.str() + ".RoleSchoolID: needs 4 levels";
  for (size_t i = 0; i < d.roleLogData.size(); ++i)
    if (!d.roleLogData[i]) return where.str() + ".roleLogData[" + std::to_string(i) + "]: empty entry";
  return "";
}

std::string CheckTree(const TreeNode& n, const Path& where) {
  Path fam{&where, "familyData"};
  if (!n.familyData) return fam.str() + ": missing";
  if (auto e = CheckRole(*n.familyData, fam); !e.empty()) return e;
  if (n.familyData->RoleMate != 0) {
    Path mate{&fam, "mateData"};
    if (!n.familyData->mateData) return mate.str() + ": married without a spouse record";
    if (auto e = CheckRole(*n.familyData->mateData, mate); !e.empty()) return e;
  }
  Path children{&where, "Children"};
  for (size_t i = 0; i < n.Children.size(); ++i) {
    Path child{&children, nullptr, i};
    if (!n.Children[i]) return child.str() + ": empty entry";
    if (auto e = CheckTree(*n.Children[i], child); !e.empty()) return e;
  }
  return "";
}

template <class T>
std::string CheckEntries(const NullableList<std::shared_ptr<T>>& list, const char* name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (!list[i]) return std::string(name) + "[" + std::to_string(i) + "]: empty entry";
  return "";
}

}  // namespace

std::string CheckSaveUsable(const PlayerSaveData& save) {
  if (!save.roleTreeNode) return "roleTreeNode: missing";
  if (!save.loanMoney) return "loanMoney: missing";
  Path root{nullptr, "roleTreeNode"};
  if (auto e = CheckTree(*save.roleTreeNode, root); !e.empty()) return e;
  // Person ids start at 10000001: a root record without one holds no founder.
  if (save.roleTreeNode->familyData->RoleID == 0) return "roleTreeNode.familyData.RoleID: no founder";
  if (auto e = CheckEntries(save.hoseDatas, "hoseDatas"); !e.empty()) return e;
  if (auto e = CheckEntries(save.triggerEventDatas, "triggerEventDatas"); !e.empty()) return e;
  if (auto e = CheckEntries(save.loveEvent, "loveEvent"); !e.empty()) return e;
  return "";
}

std::string CheckAcheveUsable(const PlayerAcheve& acheve) {
  return CheckEntries(acheve.acheveDatas, "acheveDatas");
}

}  // namespace hl
