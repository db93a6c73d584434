/*
 * Flattens the colour spans into one character array before breaking lines, so a colour change
 * inside a word neither adds nor hides a break. Each resulting line is then cut back into runs
 * wherever the span index changes.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/RichText.h"

namespace eng {

std::vector<LaidOutLine> layoutLines(std::string_view text, bool rich, Color base, float maxWidth,
                                     const AdvanceFn& advance, const MeasureFn& measure,
                                     OverlongWords overlong) {
  std::vector<RichSpan> spans = rich ? parseRichText(text, base) : std::vector<RichSpan>{{std::string(text), base}};
  std::u32string chars;
  std::vector<size_t> spanOf;  // colour span of each character
  for (size_t s = 0; s < spans.size(); ++s) {
    std::u32string part = decodeUtf8(spans[s].text);
    chars += part;
    spanOf.insert(spanOf.end(), part.size(), s);
  }
  std::vector<LaidOutLine> out;
  // Breaking sums per-character advances while run widths come from measure, so line.width may
  // differ from the width the breaker used. Empty text still yields one line, without runs.
  for (const LineRange& r : breakLines(chars, maxWidth, advance, overlong)) {
    LaidOutLine line;
    line.overlong = r.overlong;
    size_t i = r.begin;
    while (i < r.end) {
      size_t j = i;
      while (j < r.end && spanOf[j] == spanOf[i]) ++j;
      LaidOutRun run;
      run.utf8 = encodeUtf8(std::u32string_view(chars).substr(i, j - i));
      run.color = spans[spanOf[i]].color;
      run.x = line.width;
      run.width = measure(run.utf8);
      line.width += run.width;
      line.runs.push_back(std::move(run));
      i = j;
    }
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace eng
