#pragma once
// Timed input scripts: one step a line, '#' comments and blank lines allowed.
//   wait N              let N frames pass
//   tap PATH            tap the centre of a node ("canvas/uiMain/btnStop")
//   tapxy X Y           tap a canvas point (720x1280 units, y up)
//   drag DX DY [FRAMES] drag from the screen centre by DX DY canvas units (default 10 frames)
//   wheel N             scroll N notches (+ away from the user)
//   type TEXT           type the rest of the line
//   enter               press Enter
//   escape              press Escape (closes the top dialog)
//   backspace [N]       press Backspace N times (default 1)
//   screenshot FILE     save what the last frame showed
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace app {

struct ScriptStep {
  enum class Kind { Wait, Tap, TapXY, Drag, Wheel, Type, Enter, Escape, Backspace, Screenshot };
  Kind kind = Kind::Wait;
  int line = 0;      // 1-based line in the file, for messages
  int count = 0;     // wait: frames; drag: frames; backspace: presses
  std::string text;  // tap: path; type: text; screenshot: file
  eng::Vec2 point;   // tapxy: canvas point; drag: delta in canvas units
  float amount = 0;  // wheel: notches
  bool operator==(const ScriptStep&) const = default;
};

struct Script {
  std::string name;  // file name, for messages
  std::vector<ScriptStep> steps;
};

// False and `error` = "name:line: what is wrong" on the first bad line.
bool parseScript(std::string_view text, const std::string& name, Script& out, std::string& error);
bool loadScript(const std::filesystem::path& file, Script& out, std::string& error);

}  // namespace app
