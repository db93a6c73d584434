#pragma once
// Lines broken where the Unicode line-breaking rules allow (libunibreak): Chinese
// between characters but not before closing or after opening punctuation, Latin
// between words. A word wider than the line keeps its own line and is marked
// overlong, so the label can shrink instead of cutting the word. '\n' always breaks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Decodes UTF-8 (invalid bytes become U+FFFD).
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

bool isWideChar(char32_t c);  // CJK, kana, hangul, fullwidth forms

struct LineRange {
  size_t begin = 0;  // index of the first character of the line
  size_t end = 0;    // one past the last, trailing spaces and the newline excluded
  bool overlong = false;  // wider than the line: one word that could not be broken
};

// What to do with a word wider than the line.
enum class OverlongWords { Keep, Split };

using AdvanceFn = std::function<float(char32_t)>;

// Lines of `text` no wider than maxWidth (maxWidth <= 0: break only at '\n').
// Split breaks an overlong word by character: the last resort of a label that
// cannot shrink any further.
std::vector<LineRange> breakLines(std::u32string_view text, float maxWidth, const AdvanceFn& advance,
                                  OverlongWords overlong = OverlongWords::Keep);
// Convenience for UTF-8: the lines as strings.
std::vector<std::string> breakLinesUtf8(std::string_view utf8, float maxWidth, const AdvanceFn& advance);

}  // namespace eng
