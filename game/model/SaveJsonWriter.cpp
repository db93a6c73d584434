/*
 * Builds the file text by appending to a single string. WriteTop writes the outer braces and
 * passes a Writer to the save_fields function for the record, which calls back with keys and
 * values; nested records go through Obj with a body of their own. One first_ flag decides the
 * commas for all nesting levels, so Obj sets it at both braces. Text goes through
 * AppendJsonString, which decodes UTF-8 and puts out pure ASCII.
 */
#include <charconv>
#include <cstddef>

#include "game/model/SaveFields.h"
#include "game/model/SaveJson.h"

namespace hl {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendU16(std::string& out, unsigned unit) {
  char buf[6] = {'\\',
                 'u',
                 kHex[(unit >> 12) & 0xF],
                 kHex[(unit >> 8) & 0xF],
                 kHex[(unit >> 4) & 0xF],
                 kHex[unit & 0xF]};
  out.append(buf, 6);
}

// Decodes one UTF-8 sequence at text[i]; a malformed one gives U+FFFD and
// consumes one byte, so a bad byte never stops a save.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  auto b0 = static_cast<unsigned char>(text[i]);
  int len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
  char32_t cp = len == 4 ? (b0 & 0x07) : len == 3 ? (b0 & 0x0F) : (b0 & 0x1F);
  // A stray continuation byte (0x80 to 0xBF) has length 0. The size test must come before the
  // loop, which reads text[i + k] unchecked.
  if (len == 0 || b0 > 0xF4 || i + len > text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Smallest code point for each length, indexed by len. This rejects overlong forms: C0 AF
  // decodes to 0x2F, below the 0x80 where two-byte sequences start.
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return cp;
}

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  template <size_t N>
  void Int(const char (&key)[N], int v) {
    Key(key);
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room here.
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
  }
  template <size_t N>
  void Bool(const char (&key)[N], bool v) {
    Key(key);
    out_ += v ? "true" : "false";
  }
  template <size_t N>
  void Str(const char (&key)[N], const NullableString& s) {
    Key(key);
    if (s.writesNull())
      out_ += "null";
    else
      AppendJsonString(out_, s);
  }
  template <size_t N>
  void IntList(const char (&key)[N], const NullableList<int>& list) {
    Key(key);
    if (list.writesNull()) {
      out_ += "null";
      return;
    }
    out_ += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out_ += ',';
      char buf[16];
      auto r = std::to_chars(buf, buf + sizeof buf, list[i]);
      out_.append(buf, r.ptr);
    }
    out_ += ']';
  }
  template <size_t N, class T, class F>
  void Object(const char (&key)[N], const std::shared_ptr<T>& obj, F&& body) {
    Key(key);
    Obj(obj, body);
  }
  template <size_t N, class T, class F>
  void ObjList(const char (&key)[N], const NullableList<std::shared_ptr<T>>& list, F&& body) {
    Key(key);
    if (list.writesNull()) {
      out_ += "null";
      return;
    }
    out_ += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out_ += ',';
      Obj(list[i], body);
    }
    out_ += ']';
  }
  template <size_t N>
  void Null(const char (&key)[N]) {
    Key(key);
    out_ += "null";
  }
  template <class T, class F>
  void Obj(const std::shared_ptr<T>& obj, F&& body) {
    if (!obj) {
      out_ += "null";
      return;
    }
    out_ += '{';
    first_ = true;
    body(*this, *obj);
    out_ += '}';
    // The closed object was itself a value, so the next key in the parent needs a comma, even when
    // the body wrote nothing.
    first_ = false;
  }

 private:
  template <size_t N>
  void Key(const char (&key)[N]) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    // N counts the literal's closing zero. Keys are copied without escaping, so they must hold no
    // quote, backslash or control character.
    out_.append(key, N - 1);
    out_ += "\":";
  }
  std::string& out_;
  bool first_ = true;
};

template <class T, class F>
std::string WriteTop(const T& record, F&& body) {
  // Room for a save as large as the last one, so that a big family's text is
  // not copied again and again as it grows.
  static thread_local size_t lastSize = 4096;
  std::string out;
  // lastSize is kept per thread and per record type. After a text of 80000 bytes, 90000 are
  // reserved.
  out.reserve(lastSize + lastSize / 8);
  Writer w(out);
  out += '{';
  body(w, record);
  out += '}';
  lastSize = out.size();
  return out;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c <= 0x7E) {
      if (c == '"' || c == '\\') out += '\\';
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c < 0x80) {
      ++i;
      switch (c) {
        case '\b':
          out += "\\b";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\r':
          out += "\\r";
          break;
        default:
          AppendU16(out, c);
      }
      continue;
    }
    // Moves i on by at least one byte, so the loop ends on malformed text too.
    char32_t cp = DecodeUtf8(text, i);
    if (cp >= 0x10000) {
      // Surrogate pair: U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D, its low ten
      // bits 0x200 give DE00.
      cp -= 0x10000;
      AppendU16(out, 0xD800 + static_cast<unsigned>(cp >> 10));
      AppendU16(out, 0xDC00 + static_cast<unsigned>(cp & 0x3FF));
    } else {
      AppendU16(out, static_cast<unsigned>(cp));
    }
  }
  out += '"';
}

std::string WriteSaveJson(const PlayerSaveData& save) {
  return WriteTop(save, [](auto&& w, auto& d) { save_fields::Save(w, d); });
}
std::string WriteAcheveJson(const PlayerAcheve& acheve) {
  return WriteTop(acheve, [](auto&& w, auto& d) { save_fields::Acheve(w, d); });
}

}  // namespace hl
