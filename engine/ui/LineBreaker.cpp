#include "engine/ui/LineBreaker.h"

#include <mutex>

#if __has_include(<linebreak.h>)
#include <linebreak.h>
#define HL_UNIBREAK 1
#else
// The browser build has no libunibreak: a smaller rule set of the same answers
// for the scripts the game shows (Chinese between characters except around
// punctuation, Latin after spaces and hyphens).
#define LINEBREAK_MUSTBREAK 0
#define LINEBREAK_ALLOWBREAK 1
#define LINEBREAK_NOBREAK 2
#endif

namespace eng {

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // n is the number of continuation bytes the lead byte announces; 99 marks a byte that cannot
    // start a sequence.
    size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 99;
    if (n == 0) {
      out.push_back(c);
      ++i;
      continue;
    }
    // The whole sequence must fit: i + n is the index of its last byte.
    bool ok = n != 99 && i + n < s.size();
    // The mask keeps the lead byte's payload bits: 0x1F for n = 1, 0x0F for n = 2, 0x07 for n = 3.
    char32_t cp = ok ? (c & (0x3Fu >> n)) : 0;
    for (size_t k = 1; ok && k <= n; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      // Skips only the one bad byte, so decoding picks up again at the next valid lead byte.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += n + 1;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

bool isWideChar(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

size_t trimEnd(std::u32string_view t, size_t begin, size_t end) {
  while (end > begin && isSpace(t[end - 1]) && t[end - 1] != 0x3000) --end;
  return end;
}

// breaks[i]: may a line end after text[i]? One of LINEBREAK_MUSTBREAK,
// LINEBREAK_ALLOWBREAK, LINEBREAK_NOBREAK.
#ifdef HL_UNIBREAK
std::vector<char> breakOpportunities(std::u32string_view text) {
  static std::once_flag once;
  std::call_once(once, init_linebreak);
  std::vector<char> breaks(text.size());
  if (!text.empty()) {
    static_assert(sizeof(utf32_t) == sizeof(char32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
  }
  return breaks;
}
#else
bool closes(char32_t c) {
  static constexpr std::u32string_view set = U"，。！？、；：）」』】》〉〕｝］”’…・ー々,.!?;:)]}%";
  return set.find(c) != std::u32string_view::npos;
}
bool opens(char32_t c) {
  static constexpr std::u32string_view set = U"（「『【《〈〔｛［“‘([{";
  return set.find(c) != std::u32string_view::npos;
}
std::vector<char> breakOpportunities(std::u32string_view t) {
  std::vector<char> breaks(t.size(), LINEBREAK_NOBREAK);
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    const char32_t a = t[i], b = t[i + 1];
    bool allow = false;
    if (isSpace(b)) allow = false;
    else if (isSpace(a) || a == U'-') allow = !closes(b);
    else if (isWideChar(a) || isWideChar(b)) allow = !closes(b) && !opens(a);
    breaks[i] = allow ? LINEBREAK_ALLOWBREAK : LINEBREAK_NOBREAK;
  }
  if (!t.empty()) breaks.back() = LINEBREAK_MUSTBREAK;
  return breaks;
}
#endif

bool isNewline(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029; }

}  // namespace

std::vector<LineRange> breakLines(std::u32string_view text, float maxWidth, const AdvanceFn& advance,
                                  OverlongWords overlong) {
  const std::vector<char> breaks = breakOpportunities(text);
  std::vector<LineRange> lines;
  size_t ls = 0;     // start of the current line
  size_t bp = 0;     // last place after ls where the line may end (0: none yet)
  float w = 0;       // width of [ls, i)
  float wAtBp = 0;   // width of [ls, bp)
  bool wide = false;  // the current line holds a word wider than maxWidth
  auto endLine = [&](size_t end, size_t next) {
    lines.push_back({ls, trimEnd(text, ls, end), wide});
    ls = next;
    bp = 0;
    w = 0;
    wAtBp = 0;
    wide = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (isNewline(c)) {
      // "\r\n" is one break.
      size_t next = c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n' ? i + 2 : i + 1;
      endLine(i, next);
      i = next - 1;
      continue;
    }
    const float a = advance(c);
    if (maxWidth > 0 && w + a > maxWidth && !isSpace(c) && i > ls && !wide) {
      if (bp > ls) {
        // Back to the last break: the word in progress starts the next line.
        // Breaks come after spaces, so the new line starts on the word itself.
        const float carried = w - wAtBp;
        endLine(bp, bp);
        w = carried;
      }
      if (w + a > maxWidth && i > ls) {
        if (overlong == OverlongWords::Split) endLine(i, i);
        else wide = true;
      }
    }
    w += a;
    if (breaks[i] == LINEBREAK_ALLOWBREAK && i + 1 < text.size()) {
      bp = i + 1;
      wAtBp = w;
      if (maxWidth > 0 && wide) {
        // The overlong word ends here: it keeps its line to itself.
        endLine(bp, bp);
      }
    }
  }
  lines.push_back({ls, trimEnd(text, ls, text.size()), wide});
  return lines;
}

std::vector<std::string> breakLinesUtf8(std::string_view utf8, float maxWidth, const AdvanceFn& advance) {
  std::u32string text = decodeUtf8(utf8);
  std::vector<std::string> out;
  for (auto& r : breakLines(text, maxWidth, advance))
    out.push_back(encodeUtf8(std::u32string_view(text).substr(r.begin, r.end - r.begin)));
  return out;
}

}  // namespace eng
