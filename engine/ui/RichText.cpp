#include "engine/ui/RichText.h"

namespace eng {

namespace {

// Parses a tag at `i` ('<'); sets len and either the colour (open) or close.
bool matchTag(std::string_view s, size_t i, size_t& len, bool& close, Color& color) {
  static constexpr std::string_view open = "<color=";
  static constexpr std::string_view shut = "</color>";
  if (s.compare(i, shut.size(), shut) == 0) {
    len = shut.size();
    close = true;
    return true;
  }
  if (s.compare(i, open.size(), open) != 0) return false;
  size_t end = s.find('>', i);
  if (end == std::string_view::npos) return false;
  std::string value(s.substr(i + open.size(), end - i - open.size()));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (!Color::parse(value, color)) return false;
  len = end - i + 1;
  close = false;
  return true;
}

}  // namespace

std::vector<RichSpan> parseRichText(std::string_view s, Color base) {
  std::vector<RichSpan> out;
  std::vector<Color> stack{base};
  std::string cur;
  auto flush = [&] {
    if (cur.empty()) return;
    if (!out.empty() && out.back().color == stack.back())
      out.back().text += cur;
    else
      out.push_back({cur, stack.back()});
    cur.clear();
  };
  for (size_t i = 0; i < s.size();) {
    size_t len = 0;
    bool close = false;
    Color c;
    if (s[i] == '<' && matchTag(s, i, len, close, c)) {
      // A stray closing tag with nothing open stays literal, as the text was written.
      if (close && stack.size() == 1) {
        cur += s.substr(i, len);
        i += len;
        continue;
      }
      flush();
      if (close) {
        stack.pop_back();
      } else {
        // The tag's alpha multiplies the label's, so a fading label fades its spans too.
        c.a *= base.a;
        stack.push_back(c);
      }
      i += len;
      continue;
    }
    cur += s[i];
    ++i;
  }
  flush();
  return out;
}

std::string stripRichText(std::string_view utf8) {
  std::string out;
  for (auto& span : parseRichText(utf8, Color{})) out += span.text;
  return out;
}

}  // namespace eng
