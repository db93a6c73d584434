#pragma once
// Our own line breaker. Chinese, Japanese and fullwidth text may break between
// any two characters, except before closing punctuation (，。！？、）」...) and after
// opening punctuation (（「《...); Latin text breaks at spaces; a word longer than
// the line is broken by character. '\n' always breaks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Decodes UTF-8 (invalid bytes become U+FFFD).
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

bool isWideChar(char32_t c);          // CJK, kana, hangul, fullwidth forms
bool isNoBreakBefore(char32_t c);     // closing punctuation
bool isNoBreakAfter(char32_t c);      // opening punctuation

struct LineRange {
  size_t begin = 0;  // index of the first character of the line
  size_t end = 0;    // one past the last, trailing spaces and the newline excluded
};

using AdvanceFn = std::function<float(char32_t)>;

// Lines of `text` no wider than maxWidth (maxWidth <= 0: break only at '\n').
std::vector<LineRange> breakLines(std::u32string_view text, float maxWidth, const AdvanceFn& advance);
// Convenience for UTF-8: the lines as strings.
std::vector<std::string> breakLinesUtf8(std::string_view utf8, float maxWidth, const AdvanceFn& advance);

}  // namespace eng
