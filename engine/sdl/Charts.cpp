/*
 * Draws line charts and horizontal bar charts into an in-memory image with SDL's software renderer
 * and writes them as PNG, without a window. Each SaveChartPng finds its value range, picks round
 * ticks, and fixes a Frame that converts values to pixels; all drawing then goes through one
 * Canvas. Later strokes cover earlier ones, so the grid comes first, then the data, then the axes.
 * Failure to create the image or renderer, or to write the file, throws std::runtime_error.
 */
#include "engine/sdl/Charts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "engine/sdl/FontCache.h"
#include "engine/sdl/Pictures.h"

namespace eng::sdl {

namespace {

constexpr int kFace = 2;  // Simplified Chinese, also used for Latin text
constexpr SDL_Color kInk{40, 40, 40, 255}, kGrid{225, 225, 225, 255}, kAxis{90, 90, 90, 255};

// Splits 0xRRGGBB; each cast keeps the low eight bits, so 0x3366CC gives 51, 102, 204.
SDL_Color colour(uint32_t rgb, uint8_t alpha = 255) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
}

enum class Align { Left, Center, Right };

// One picture being drawn: an RGBA image, its software renderer, the font.
class Canvas {
 public:
  Canvas(ChartSize size, FontCache& fonts) : size_(size), fonts_(fonts) {
    // The renderer draws straight into this surface, which is what save writes out.
    image_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image_) throw std::runtime_error(std::string("chart image: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(image_.get());
    if (!renderer_) throw std::runtime_error(std::string("chart renderer: ") + SDL_GetError());
    // Without blending, the alpha of the translucent bands would be ignored and they would hide
    // the grid.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
  }
  // The destructor body runs before the members are destroyed, so the renderer goes before the
  // surface it draws into.
  ~Canvas() { SDL_DestroyRenderer(renderer_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  ChartSize size() const { return size_; }
  void line(int x0, int y0, int x1, int y1, SDL_Color c, int thickness = 1) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    for (int t = 0; t < thickness; ++t) {
      // Centres the strokes on the line: thickness 3 gives offsets -1, 0, 1, and thickness 4 gives
      // -2 to 1.
      const int d = t - thickness / 2;
      // Offsets across the line's main direction keep a steep line as thick as a flat one.
      if (std::abs(x1 - x0) >= std::abs(y1 - y0))
        SDL_RenderDrawLine(renderer_, x0, y0 + d, x1, y1 + d);
      else
        SDL_RenderDrawLine(renderer_, x0 + d, y0, x1 + d, y1);
    }
  }
  void rect(int x, int y, int w, int h, SDL_Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(renderer_, &r);
  }
  int textWidth(const std::string& s, int px) { return static_cast<int>(fonts_.textWidth(s, px, kFace)); }
  // Draws `s` with its vertical middle at y; returns its width.
  int text(const std::string& s, int px, int x, int y, Align align, SDL_Color c = kInk,
           bool vertical = false) {
    // Empty text, or text that cannot be rendered, draws nothing and counts as zero wide, so
    // callers can add the result to a position.
    if (s.empty()) return 0;
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(fonts_.font(px, kFace), s.c_str(), c));
    if (!glyphs) return 0;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, glyphs.get());
    const int w = glyphs->w, h = glyphs->h;
    if (vertical) {
      // Turned a quarter left around its centre, for the value axis.
      const SDL_Rect dst{x - w / 2, y - h / 2, w, h};
      // For vertical text x and y are the centre and `align` plays no part. The null point makes
      // SDL turn around the middle of `dst`, so the rectangle is given unrotated.
      SDL_RenderCopyEx(renderer_, tex, nullptr, &dst, -90.0, nullptr, SDL_FLIP_NONE);
    } else {
      const int left = align == Align::Left ? x : align == Align::Center ? x - w / 2 : x - w;
      const SDL_Rect dst{left, y - h / 2, w, h};
      SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    }
    SDL_DestroyTexture(tex);
    return w;
  }
  void save(const std::filesystem::path& file) {
    // SDL may queue draw commands; they must reach the surface before its pixels are read.
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(image_.get(), file.string().c_str()) != 0)
      throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
  }

 private:
  ChartSize size_;
  FontCache& fonts_;
  SurfacePtr image_;
  SDL_Renderer* renderer_ = nullptr;
};

// The plot area inside the margins, and the mapping of values onto it.
struct Frame {
  int left, top, right, bottom;
  double x0, x1, y0, y1;
  // With left 90, right 690 and x from 2000 to 2010, the value 2005 lands at 90 + 300 = 390. x0
  // and x1 must differ, as must y0 and y1 in py, since both divide by the span.
  int px(double x) const {
    return left + static_cast<int>(std::lround((x - x0) / (x1 - x0) * (right - left)));
  }
  // Subtracts from the bottom because pixel rows count downwards while values grow upwards.
  int py(double y) const {
    return bottom - static_cast<int>(std::lround((y - y0) / (y1 - y0) * (bottom - top)));
  }
};

void titleOf(Canvas& c, const std::string& title) {
  c.text(title, 26, c.size().width / 2, 28, Align::Center);
}

// Spans the lines and their bands, so a band wider than its line still fits the plot. Values from
// 40 to 90 give 0 to 90; no values, or only zeros, give 0 to 1, so the span is never zero.
std::pair<double, double> valueRange(const LineChart& chart) {
  double lo = 0, hi = 0;
  bool any = false;
  auto take = [&](const std::vector<double>& v) {
    for (double y : v) {
      lo = any ? std::min(lo, y) : y;
      hi = any ? std::max(hi, y) : y;
      any = true;
    }
  };
  for (const ChartLine& l : chart.lines) {
    take(l.y);
    take(l.low);
    take(l.high);
  }
  lo = std::min(lo, 0.0);  // counts and money read best from zero
  if (hi <= lo) hi = lo + 1;
  return {lo, hi};
}

void legend(Canvas& c, const LineChart& chart, const Frame& f) {
  int x = f.left + 10;
  const int y = f.top - 22;  // above the plot, clear of the lines
  for (const ChartLine& l : chart.lines) {
    c.line(x, y, x + 28, y, colour(l.rgb), 4);
    x += 36;
    x += c.text(l.name, 18, x, y, Align::Left) + 24;
  }
}

}  // namespace

std::vector<double> NiceTicks(double lo, double hi, int count) {
  // An empty or reversed range, NaN, or a count below 1 gives a single tick, and keeps log10 below
  // away from zero and negative input.
  if (!(hi > lo) || count < 1) return {lo};
  const double raw = (hi - lo) / count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power;
  // Takes the first step of 1, 2, 5 or 10 times the power of ten that is at least `raw`. For 0 to
  // 90 with count 5, raw is 18 and power 10, so the step is 20 and the ticks are 0, 20, 40, 60,
  // 80.
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) {
      step = m * power;
      break;
    }
  std::vector<double> ticks;
  // Starts at the first multiple of the step not below lo. The small allowance keeps the last tick
  // when repeated addition overshoots hi slightly, and the test for zero turns -0 into 0, which
  // would otherwise print as "-0".
  for (double t = std::ceil(lo / step) * step; t <= hi + step * 1e-9; t += step)
    ticks.push_back(t == 0 ? 0 : t);
  return ticks;
}

std::string TickText(double v) {
  char buf[32];
  // The unit follows the magnitude, so negative values shorten the same way. 12345 becomes
  // "12.3k", 1230000 becomes "1.2M", and 9999 stays as it is.
  const double a = std::fabs(v);
  if (a >= 1e6)
    std::snprintf(buf, sizeof buf, "%gM", std::round(v / 1e5) / 10);
  else if (a >= 1e4)
    std::snprintf(buf, sizeof buf, "%gk", std::round(v / 1e2) / 10);
  else
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100);
  return buf;
}

void SaveChartPng(const LineChart& chart, const std::filesystem::path& file, FontCache& fonts,
                  ChartSize size) {
  Canvas c(size, fonts);
  titleOf(c, chart.title);
  auto [lo, hi] = valueRange(chart);
  const std::vector<double> yTicks = NiceTicks(lo, hi);
  // Ticks lie within lo and hi except for the rounding allowance in NiceTicks; widening by that
  // keeps the outer grid lines inside the frame.
  lo = std::min(lo, yTicks.front());
  hi = std::max(hi, yTicks.back());
  const double x0 = chart.x.empty() ? 0 : chart.x.front();
  // With fewer than two x values the axis gets a width of 1, so Frame::px does not divide by zero.
  // The first and last x are taken as the ends, so x is expected in ascending order.
  const double x1 = chart.x.size() < 2 ? x0 + 1 : chart.x.back();
  const Frame f{90, 90, size.width - 30, size.height - 70, x0, x1, lo, hi};

  for (double t : yTicks) {
    c.line(f.left, f.py(t), f.right, f.py(t), kGrid);
    c.text(TickText(t), 16, f.left - 8, f.py(t), Align::Right);
  }
  for (double t : NiceTicks(x0, x1, 8)) {
    if (t != std::floor(t)) continue;  // years and counts: no half ticks on a short run
    c.line(f.px(t), f.bottom, f.px(t), f.bottom + 6, kAxis);
    c.text(TickText(t), 16, f.px(t), f.bottom + 18, Align::Center);
  }
  for (const ChartLine& l : chart.lines) {
    // Surplus values on either side are ignored. A band also needs two points and full low and
    // high lists; otherwise only the line is drawn.
    const size_t n = std::min(l.y.size(), chart.x.size());
    if (n >= 2 && l.low.size() >= n && l.high.size() >= n) {
      // The band, one pixel column at a time (many years may share a column:
      // drawing per year would darken the shared ones).
      size_t i = 0;
      for (int x = f.px(chart.x.front()); x <= f.px(chart.x[n - 1]); ++x) {
        // The inverse of Frame::px: gives the x value at this pixel column. Columns only move
        // right, so `i` never has to go back, and it stops at n - 2 so that i + 1 stays a valid
        // index.
        const double at = f.x0 + double(x - f.left) / (f.right - f.left) * (f.x1 - f.x0);
        while (i + 2 < n && chart.x[i + 1] < at) ++i;
        const double span = chart.x[i + 1] - chart.x[i];
        // Rounding to whole pixels can put a column just outside its segment, hence the clamp. Two
        // equal x values give a zero span, and t = 0 then takes the first one.
        const double t = span > 0 ? std::clamp((at - chart.x[i]) / span, 0.0, 1.0) : 0;
        const double top = l.high[i] + t * (l.high[i + 1] - l.high[i]);
        const double bottom = l.low[i] + t * (l.low[i + 1] - l.low[i]);
        c.line(x, f.py(top), x, f.py(bottom), colour(l.rgb, 60));
      }
    }
    // Written as i + 1 < n because n - 1 would wrap around for an empty series. A single point
    // draws no segment.
    for (size_t i = 0; i + 1 < n; ++i)
      c.line(f.px(chart.x[i]), f.py(l.y[i]), f.px(chart.x[i + 1]), f.py(l.y[i + 1]), colour(l.rgb), 3);
  }
  c.line(f.left, f.bottom, f.right, f.bottom, kAxis, 2);
  c.line(f.left, f.top, f.left, f.bottom, kAxis, 2);
  c.text(chart.xLabel, 18, (f.left + f.right) / 2, size.height - 22, Align::Center);
  c.text(chart.yLabel, 18, 22, (f.top + f.bottom) / 2, Align::Center, kInk, true);
  legend(c, chart, f);
  c.save(file);
}

void SaveChartPng(const BarChart& chart, const std::filesystem::path& file, FontCache& fonts,
                  ChartSize size) {
  Canvas c(size, fonts);
  titleOf(c, chart.title);
  // The starting values serve as minimums: a chart with no bars, or only zeros, still gets a label
  // column and a scale from 0 to 1.
  int labelWidth = 40;
  double hi = 1;
  for (const auto& [label, value] : chart.bars) {
    labelWidth = std::max(labelWidth, c.textWidth(label, 16));
    hi = std::max(hi, value);
  }
  const std::vector<double> ticks = NiceTicks(0, hi);
  hi = std::max(hi, ticks.back());
  // Long labels may take at most half the picture, which leaves the other half for bars.
  const int left = std::min(labelWidth + 24, size.width / 2);
  // Only px is used here, so the y range 0 to 1 is a placeholder; rows are placed by pixel
  // arithmetic below.
  const Frame f{left, 60, size.width - 60, size.height - 70, 0, hi, 0, 1};  // room for the last value
  for (double t : ticks) {
    if (t != std::floor(t)) continue;  // the bars count things
    c.line(f.px(t), f.top, f.px(t), f.bottom, kGrid);
    c.text(TickText(t), 16, f.px(t), f.bottom + 18, Align::Center);
  }
  // At least 1, so that the row height can be divided out for an empty chart.
  const int n = std::max<int>(1, static_cast<int>(chart.bars.size()));
  const int row = (f.bottom - f.top) / n;
  for (int i = 0; i < static_cast<int>(chart.bars.size()); ++i) {
    const auto& [label, value] = chart.bars[static_cast<size_t>(i)];
    const int y = f.top + i * row;
    // A row of 48 pixels leaves 8 above, draws a bar of 32 and leaves 8 below. The first bar is at
    // the top.
    c.rect(f.left, y + row / 6, f.px(value) - f.left, row - row / 3, colour(chart.rgb));
    c.text(label, 16, f.left - 8, y + row / 2, Align::Right);
    c.text(TickText(value), 14, f.px(value) + 6, y + row / 2, Align::Left);
  }
  c.line(f.left, f.top, f.left, f.bottom, kAxis, 2);
  c.line(f.left, f.bottom, f.right, f.bottom, kAxis, 2);
  c.text(chart.valueLabel, 18, (f.left + f.right) / 2, size.height - 22, Align::Center);
  c.save(file);
}

}  // namespace eng::sdl
