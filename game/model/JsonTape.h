#pragma once
// A JSON text read into one flat array of values, for the save reader: a DOM
// of maps and strings cost most of a save's load in allocations and look-ups.
// Only plain ASCII JSON without repeated keys is taken (what our writer
// writes); anything else is refused, so that the caller can take the general
// parser's word on it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hl::json_tape {

enum class Kind : uint8_t { Null, False, True, Int, Uint, Double, String, Array, Object };

struct Value {
  Kind kind = Kind::Null;
  bool decoded = false;  // a string with escapes, kept in the tape's own text
  uint32_t end = 0;      // index just past this value and everything inside it
  uint32_t count = 0;    // elements of a list, members of an object
  uint32_t off = 0, len = 0;  // a string's characters
  union {
    int64_t i;
    uint64_t u;
    double d = 0;
  };
};

// An object's members follow it as pairs (the key, a String, then the value's
// values); a list's elements follow it one after the other.
class Tape {
 public:
  // False when the text is not JSON of the plain form described above.
  bool parse(std::string_view text);
  // How deep lists and objects nest in the text last taken (1: one level).
  int nesting() const { return nesting_; }

  const Value& at(uint32_t i) const { return values_[i]; }
  std::string_view str(const Value& v) const {
    return v.decoded ? std::string_view(decoded_).substr(v.off, v.len) : text_.substr(v.off, v.len);
  }
  // The member `key` of the object at `obj`, searched from the member after the
  // one found last (the writer's key order is the reader's), or 0 when absent.
  uint32_t find(uint32_t obj, std::string_view key, uint32_t& hint) const;

 private:
  bool value(size_t& pos, int depth);
  bool string(size_t& pos);
  bool number(size_t& pos);
  bool literal(size_t& pos, std::string_view word, Kind kind);
  bool uniqueKeys(uint32_t obj);

  std::string_view text_;
  std::vector<Value> values_;
  std::string decoded_;
  std::vector<std::string_view> keys_;  // scratch of the duplicate check
  int nesting_ = 0;
};

}  // namespace hl::json_tape
