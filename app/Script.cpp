/*
 * Turns script text into a list of typed steps and gives up at the first line it cannot read.
 * Loading reads the file into memory and hands it to the parser, which cuts it into lines, trims
 * each one, splits it into words and lets the first word pick the step. Arguments are checked
 * here, so whoever plays a parsed step can take its numbers as finite and its counts as in range.
 * Errors carry the script's name and the line number, counted from 1.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace app {

namespace {

std::string_view trim(std::string_view s) {
  // The carriage return counts as blank, so a line from a CRLF file ends at its last visible
  // character.
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    // Blanks at the end of s leave j equal to i, and no empty word is added.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

bool toInt(std::string_view s, int& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be used up: "10x" stops at the x and is refused. So is "+10", since
  // from_chars takes a minus sign but no plus.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool toFloat(std::string_view s, float& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also accepts "inf" and "nan", which are no use as a position or a distance.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// Text after the first word, spaces inside kept.
std::string_view restOfLine(std::string_view line, std::string_view first) {
  // Relies on the line being trimmed already, so that the first word sits at its very start.
  return trim(line.substr(first.size()));
}

}  // namespace

// On failure `out` keeps the steps read before the bad line, so use it only when this returns
// true.
bool parseScript(std::string_view text, const std::string& name, Script& out, std::string& error) {
  out.name = name;
  out.steps.clear();
  int lineNo = 0;
  size_t pos = 0;
  // A position equal to the size still gives one last, empty line; size + 1 ends the loop. For
  // "a\nb" (size 3) pos goes 0, 2, 4.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    std::string_view line = trim(raw);
    // Only a leading # makes a comment, so "type #1" types "#1". Past this check the line has at
    // least one word, which w[0] needs.
    if (line.empty() || line[0] == '#') continue;
    auto w = words(line);
    std::string_view kind = w[0];
    auto fail = [&](const std::string& what) {
      error = name + ":" + std::to_string(lineNo) + ": " + what;
      return false;
    };
    auto args = [&](size_t min, size_t max, const char* usage) {
      // The step's own word is not counted as an argument.
      return (w.size() - 1 >= min && w.size() - 1 <= max) || fail(usage);
    };
    ScriptStep s;
    s.line = lineNo;
    if (kind == "wait") {
      s.kind = ScriptStep::Kind::Wait;
      if (!args(1, 1, "wait needs a number of frames: wait N")) return false;
      if (!toInt(w[1], s.count) || s.count < 0)
        return fail("wait: \"" + std::string(w[1]) + "\" is not a number of frames");
    } else if (kind == "tap") {
      s.kind = ScriptStep::Kind::Tap;
      if (!args(1, 1, "tap needs one node path: tap canvas/panel/button")) return false;
      s.text = w[1];
    } else if (kind == "tapxy") {
      s.kind = ScriptStep::Kind::TapXY;
      if (!args(2, 2, "tapxy needs two numbers: tapxy X Y")) return false;
      if (!toFloat(w[1], s.point.x) || !toFloat(w[2], s.point.y))
        return fail("tapxy: \"" + std::string(line.substr(kind.size() + 1)) + "\" is not two numbers");
    } else if (kind == "drag") {
      s.kind = ScriptStep::Kind::Drag;
      s.count = 10;
      if (!args(2, 3, "drag needs a distance: drag DX DY [FRAMES]")) return false;
      if (!toFloat(w[1], s.point.x) || !toFloat(w[2], s.point.y))
        return fail("drag: \"" + std::string(w[1]) + " " + std::string(w[2]) + "\" is not two numbers");
      // With 0 frames the runner would release right after the press, with no move between.
      if (w.size() == 4 && (!toInt(w[3], s.count) || s.count < 1))
        return fail("drag: \"" + std::string(w[3]) + "\" is not a number of frames (1 or more)");
    } else if (kind == "wheel") {
      s.kind = ScriptStep::Kind::Wheel;
      if (!args(1, 1, "wheel needs a number of notches: wheel N")) return false;
      if (!toFloat(w[1], s.amount)) return fail("wheel: \"" + std::string(w[1]) + "\" is not a number");
    } else if (kind == "type") {
      s.kind = ScriptStep::Kind::Type;
      s.text = restOfLine(line, kind);
      if (s.text.empty()) return fail("type needs the text to type: type TEXT");
    } else if (kind == "escape") {
      s.kind = ScriptStep::Kind::Escape;
      if (!args(0, 0, "escape takes nothing after it")) return false;
    } else if (kind == "enter") {
      s.kind = ScriptStep::Kind::Enter;
      if (!args(0, 0, "enter takes nothing after it")) return false;
    } else if (kind == "backspace") {
      s.kind = ScriptStep::Kind::Backspace;
      s.count = 1;
      if (!args(0, 1, "backspace takes at most a count: backspace [N]")) return false;
      if (w.size() == 2 && (!toInt(w[1], s.count) || s.count < 1))
        return fail("backspace: \"" + std::string(w[1]) + "\" is not a count (1 or more)");
    } else if (kind == "screenshot") {
      s.kind = ScriptStep::Kind::Screenshot;
      s.text = restOfLine(line, kind);
      if (s.text.empty()) return fail("screenshot needs a file name: screenshot FILE");
    } else {
      return fail("unknown step \"" + std::string(kind) + "\"");
    }
    out.steps.push_back(std::move(s));
  }
  return true;
}

bool loadScript(const std::filesystem::path& file, Script& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the script";
    return false;
  }
  // An empty file parses to a script without steps, which is not an error.
  std::string text(std::istreambuf_iterator<char>(in), {});
  return parseScript(text, file.string(), out, error);
}

}  // namespace app
