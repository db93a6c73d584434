/*
 * Reads JSON by recursive descent, appending each value to values_ in text order, so a container
 * comes before its contents. Its count and end are filled in once the contents are read, and find
 * and uniqueKeys then use end to hop over whole subtrees. Strings without escapes stay ranges of
 * the caller's text, which must therefore outlive the tape's use; the others are decoded into
 * decoded_. The first refusal ends the parse and leaves a partial tape.
 */
#include "game/model/JsonTape.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace hl::json_tape {
namespace {

// Bounds the recursion of value(), and with it the call stack; the outermost value has depth 0.
constexpr int kMaxDepth = 10000;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

int hex(char c) {
  if (digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Example: 0xE9 takes the second branch and gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

bool Tape::parse(std::string_view text) {
  // Offsets and indices are 32 bits wide. Each value uses at least one byte of text, and decoding
  // never lengthens a string, so this one check covers them all.
  if (text.size() >= UINT32_MAX) return false;
  text_ = text;
  values_.clear();
  decoded_.clear();
  nesting_ = 0;
  // About one value per dozen bytes of a save: one allocation in the usual case.
  values_.reserve(text.size() / 12 + 16);
  size_t pos = 0;
  while (pos < text.size() && blank(text[pos])) ++pos;
  if (!value(pos, 0)) return false;
  while (pos < text.size() && blank(text[pos])) ++pos;
  // Anything but blanks after the outermost value refuses the text.
  return pos == text.size();
}

bool Tape::value(size_t& pos, int depth) {
  if (pos >= text_.size() || depth > kMaxDepth) return false;
  const char c = text_[pos];
  if (c == '"') return string(pos);
  if (c == '-' || digit(c)) return number(pos);
  if (c == 't') return literal(pos, "true", Kind::True);
  if (c == 'f') return literal(pos, "false", Kind::False);
  if (c == 'n') return literal(pos, "null", Kind::Null);
  if (c != '{' && c != '[') return false;
  const bool object = c == '{';
  const char close = object ? '}' : ']';
  if (depth + 1 > nesting_) nesting_ = depth + 1;
  // Kept as an index, not a reference: reading the contents grows values_ and may move it.
  const auto at = static_cast<uint32_t>(values_.size());
  values_.emplace_back().kind = object ? Kind::Object : Kind::Array;
  uint32_t count = 0;
  auto skip = [&] {
    while (pos < text_.size() && blank(text_[pos])) ++pos;
  };
  ++pos;
  skip();
  // Only here may a container close without a value before it. After a comma the loop demands
  // another member, so "[1,]" is refused.
  if (pos < text_.size() && text_[pos] == close) {
    ++pos;
  } else {
    for (;;) {
      if (object) {
        if (pos >= text_.size() || text_[pos] != '"' || !string(pos)) return false;
        skip();
        if (pos >= text_.size() || text_[pos] != ':') return false;
        ++pos;
        skip();
      }
      if (!value(pos, depth + 1)) return false;
      ++count;
      skip();
      if (pos >= text_.size()) return false;
      if (text_[pos] == ',') {
        ++pos;
        skip();
        continue;
      }
      if (text_[pos] != close) return false;
      ++pos;
      break;
    }
  }
  values_[at].count = count;
  // For {"a":[1,2]} the object is at 0, the key at 1, the list at 2 and its numbers at 3 and 4;
  // both containers end at 5, with counts 1 and 2.
  values_[at].end = static_cast<uint32_t>(values_.size());
  // The key check walks by count and end, so both must be set before it runs.
  return !object || uniqueKeys(at);
}

// Expects pos on the opening quote and leaves it just past the closing one. Control characters and
// bytes from 0x80 up are refused.
bool Tape::string(size_t& pos) {
  const size_t start = ++pos;
  size_t i = start;
  while (i < text_.size() && text_[i] != '"' && text_[i] != '\\') {
    const auto b = static_cast<unsigned char>(text_[i]);
    if (b < 0x20 || b >= 0x80) return false;
    ++i;
  }
  if (i >= text_.size()) return false;
  // Nothing else is appended to values_ before the return, so this reference stays valid.
  Value& v = values_.emplace_back();
  v.kind = Kind::String;
  v.end = static_cast<uint32_t>(values_.size());
  if (text_[i] == '"') {
    v.off = static_cast<uint32_t>(start);
    v.len = static_cast<uint32_t>(i - start);
    pos = i + 1;
    return true;
  }
  // With escapes: the characters are decoded into the tape's own text.
  const size_t from = decoded_.size();
  // The plain part before the first escape is copied too, so that the whole string is one range of
  // decoded_.
  decoded_.append(text_.substr(start, i - start));
  auto unit = [&](size_t at, uint32_t& out) {
    if (at + 4 > text_.size()) return false;
    out = 0;
    for (size_t k = 0; k < 4; ++k) {
      int h = hex(text_[at + k]);
      if (h < 0) return false;
      out = out * 16 + static_cast<uint32_t>(h);
    }
    return true;
  };
  while (i < text_.size() && text_[i] != '"') {
    const auto b = static_cast<unsigned char>(text_[i]);
    if (b < 0x20 || b >= 0x80) return false;
    if (b != '\\') {
      decoded_ += text_[i++];
      continue;
    }
    if (++i >= text_.size()) return false;
    const char e = text_[i++];
    switch (e) {
      case '"': decoded_ += '"'; break;
      case '\\': decoded_ += '\\'; break;
      case '/': decoded_ += '/'; break;
      case 'b': decoded_ += '\b'; break;
      case 'f': decoded_ += '\f'; break;
      case 'n': decoded_ += '\n'; break;
      case 'r': decoded_ += '\r'; break;
      case 't': decoded_ += '\t'; break;
      case 'u': {
        uint32_t cp = 0;
        if (!unit(i, cp)) return false;
        i += 4;
        // A low surrogate is valid only right after a high one, where the next branch consumes it.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          uint32_t low = 0;
          if (i + 2 > text_.size() || text_[i] != '\\' || text_[i + 1] != 'u' || !unit(i + 2, low) ||
              low < 0xDC00 || low > 0xDFFF)
            return false;
          i += 6;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(decoded_, cp);
        break;
      }
      default:
        return false;
    }
  }
  if (i >= text_.size()) return false;
  v.decoded = true;
  v.off = static_cast<uint32_t>(from);
  v.len = static_cast<uint32_t>(decoded_.size() - from);
  pos = i + 1;
  return true;
}

bool Tape::number(size_t& pos) {
  const size_t start = pos;
  size_t i = pos;
  const bool negative = text_[i] == '-';
  if (negative) ++i;
  if (i >= text_.size() || !digit(text_[i])) return false;
  // A leading zero stands alone: for "01" the number ends after the 0, and the caller then refuses
  // the 1.
  if (text_[i] == '0')
    ++i;
  else
    while (i < text_.size() && digit(text_[i])) ++i;
  bool whole = true;
  if (i < text_.size() && text_[i] == '.') {
    whole = false;
    if (++i >= text_.size() || !digit(text_[i])) return false;
    while (i < text_.size() && digit(text_[i])) ++i;
  }
  if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
    whole = false;
    ++i;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
    if (i >= text_.size() || !digit(text_[i])) return false;
    while (i < text_.size() && digit(text_[i])) ++i;
  }
  Value& v = values_.emplace_back();
  v.end = static_cast<uint32_t>(values_.size());
  const char* first = text_.data() + start;
  const char* last = text_.data() + i;
  pos = i;
  // The sign picks the kind: 5 becomes a Uint and -5 an Int, so a reader of whole numbers must
  // handle both.
  if (whole) {
    // A whole number too large for 64 bits is kept as a floating one.
    if (negative && std::from_chars(first, last, v.i).ec == std::errc()) {
      v.kind = Kind::Int;
      return true;
    }
    if (!negative && std::from_chars(first, last, v.u).ec == std::errc()) {
      v.kind = Kind::Uint;
      return true;
    }
  }
  v.kind = Kind::Double;
  // Out of range goes to infinity or zero, as the C library reads it.
  if (std::from_chars(first, last, v.d).ec != std::errc()) v.d = std::strtod(std::string(first, last).c_str(), nullptr);
  return true;
}

// Checks only the word's own characters; whatever follows it is left for the caller to accept or
// refuse.
bool Tape::literal(size_t& pos, std::string_view word, Kind kind) {
  if (text_.substr(pos, word.size()) != word) return false;
  pos += word.size();
  Value& v = values_.emplace_back();
  v.kind = kind;
  v.end = static_cast<uint32_t>(values_.size());
  return true;
}

bool Tape::uniqueKeys(uint32_t obj) {
  const Value& o = values_[obj];
  if (o.count < 2) return true;
  std::vector<std::string_view>& keys = keys_;
  keys.clear();
  // A key fills one slot, so its value is at k + 1 and that value's end is the next key.
  for (uint32_t k = obj + 1; k < o.end; k = values_[k + 1].end) keys.push_back(str(values_[k]));
  std::sort(keys.begin(), keys.end());
  return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

// Returns the index of the member's value. Zero can mean absent because a member's value never
// sits below index 2.
uint32_t Tape::find(uint32_t obj, std::string_view key, uint32_t& hint) const {
  const Value& o = values_[obj];
  const uint32_t first = obj + 1;
  // Zero is a fine first hint, and a hint at the object's end wraps to the first member. One
  // inside the object must be the index of one of its own keys, or the walk would lose step.
  if (hint <= obj || hint >= o.end) hint = first;
  // From the hint to the end, then from the first member up to the hint.
  for (int round = 0; round < 2; ++round) {
    const uint32_t from = round == 0 ? hint : first, to = round == 0 ? o.end : hint;
    for (uint32_t k = from; k < to; k = values_[k + 1].end) {
      if (str(values_[k]) == key) {
        // Reading members in their written order thus finds each at the first comparison.
        hint = values_[k + 1].end;
        return k + 1;
      }
    }
  }
  return 0;
}

}  // namespace hl::json_tape
