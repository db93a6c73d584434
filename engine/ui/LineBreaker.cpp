/*
 * Converts between UTF-8 and code points and splits text into lines by measured width. Breaking
 * works on decoded text, so every index in a LineRange counts code points, not bytes;
 * breakLinesUtf8 decodes once, cuts the ranges out and encodes them again. The character class
 * tests feed canBreakBefore, which decides where breakLines may start a new line.
 */
#include "engine/ui/LineBreaker.h"

#include <algorithm>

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

bool isNoBreakBefore(char32_t c) {
  static constexpr std::u32string_view set =
      U"，。！？、；：）」』】》〉〕｝］〗〙〛”’…‥・ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U"！），．：；？］｝｠｡､,.!?;:)]}%";
  return set.find(c) != std::u32string_view::npos;
}

bool isNoBreakAfter(char32_t c) {
  static constexpr std::u32string_view set = U"（「『【《〈〔｛［〖〘〚“‘（［｛｟([{";
  return set.find(c) != std::u32string_view::npos;
}

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// May a new line start at text[i] (between i-1 and i)?
bool canBreakBefore(std::u32string_view t, size_t i) {
  // Reads t[i - 1], so i must be at least 1; breakLines ensures this by testing i > ls first.
  char32_t prev = t[i - 1], cur = t[i];
  if (isSpace(cur)) return false;
  if (isSpace(prev)) return true;
  if (!isWideChar(prev) && !isWideChar(cur)) return false;
  return !isNoBreakBefore(cur) && !isNoBreakAfter(prev);
}

// Stops at an ideographic space (U+3000), which therefore stays in the line and counts as visible
// width.
size_t trimEnd(std::u32string_view t, size_t begin, size_t end) {
  while (end > begin && isSpace(t[end - 1]) && t[end - 1] != 0x3000) --end;
  return end;
}

}  // namespace

// Greedy, one pass per paragraph. With maxWidth 5 and every advance 1, "abc def" records bp = 4
// and wAtBp = 4 at 'd'; 'e' brings w to 6, so {0, 3} is emitted, ls becomes 4 and w drops to 2,
// the width of "de".
std::vector<LineRange> breakLines(std::u32string_view text, float maxWidth, const AdvanceFn& advance) {
  std::vector<LineRange> lines;
  size_t para = 0;
  while (true) {
    size_t nl = text.find(U'\n', para);
    size_t paraEnd = nl == std::u32string_view::npos ? text.size() : nl;
    size_t ls = para;
    if (maxWidth > 0) {
      float w = 0;
      size_t bp = ls;      // last place a line may start
      float wAtBp = 0;     // width of [ls, bp)
      for (size_t i = para; i < paraEnd; ++i) {
        if (i > ls && canBreakBefore(text, i)) {
          bp = i;
          wAtBp = w;
        }
        float a = advance(text[i]);
        w += a;
        // Spaces may hang past the limit, and a line's first character is accepted however wide it
        // is, so each line holds at least one character.
        if (w <= maxWidth || i == ls || isSpace(text[i])) continue;
        if (bp > ls) {
          lines.push_back({ls, trimEnd(text, ls, bp)});
          ls = bp;
          w -= wAtBp;
        } else {
          // A word longer than the line: break it by character.
          lines.push_back({ls, trimEnd(text, ls, i)});
          ls = i;
          w = a;
        }
        bp = ls;
        wAtBp = 0;
        // Spaces that ended the previous line do not start this one.
        while (ls < i && isSpace(text[ls])) {
          w -= advance(text[ls]);
          ++ls;
          bp = ls;
        }
      }
    }
    // Runs for empty paragraphs too: empty text yields one empty line, and a final '\n' adds one.
    lines.push_back({ls, trimEnd(text, ls, paraEnd)});
    if (nl == std::u32string_view::npos) break;
    para = nl + 1;
  }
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
