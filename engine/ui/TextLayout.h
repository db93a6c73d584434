#pragma once
// Lines and colour runs of a label: rich text parsed, lines broken by the Unicode
// rules, each run measured as a whole (kerning included).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/LineBreaker.h"

namespace eng {

struct LaidOutRun {
  std::string utf8;
  Color color;
  float x = 0;  // from the line's start
  float width = 0;
};

struct LaidOutLine {
  std::vector<LaidOutRun> runs;
  float width = 0;
  bool overlong = false;  // holds a word wider than the line
};

using MeasureFn = std::function<float(std::string_view)>;

std::vector<LaidOutLine> layoutLines(std::string_view text, bool rich, Color base, float maxWidth,
                                     const AdvanceFn& advance, const MeasureFn& measure,
                                     OverlongWords overlong = OverlongWords::Keep);

}  // namespace eng
