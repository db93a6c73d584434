#pragma once
// Small charts drawn to PNG with the software renderer and the CJK font: a
// line chart (each line with an optional band, such as a spread over runs)
// and a horizontal bar chart. Axes, ticks, labels and a legend; nothing more.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace eng::sdl {

class FontCache;

struct ChartLine {
  std::string name;               // in the legend
  uint32_t rgb = 0x3366cc;        // 0xRRGGBB
  std::vector<double> y;          // one value per x
  std::vector<double> low, high;  // the band around the line; empty: none
};

struct LineChart {
  std::string title, xLabel, yLabel;
  std::vector<double> x;
  std::vector<ChartLine> lines;
};

struct BarChart {
  std::string title, valueLabel;
  std::vector<std::pair<std::string, double>> bars;  // drawn top to bottom
  uint32_t rgb = 0x3366cc;
};

struct ChartSize {
  int width = 1000, height = 620;
};

// Throws std::runtime_error (naming the file) when the picture cannot be made or written.
void SaveChartPng(const LineChart& chart, const std::filesystem::path& file, FontCache& fonts,
                  ChartSize size = {});
void SaveChartPng(const BarChart& chart, const std::filesystem::path& file, FontCache& fonts,
                  ChartSize size = {});

// Round steps (1, 2 or 5 times a power of ten) covering [lo, hi] with about `count` ticks.
std::vector<double> NiceTicks(double lo, double hi, int count = 6);
// A tick's text: whole numbers, with k and M for thousands and millions.
std::string TickText(double v);

}  // namespace eng::sdl
