#pragma once
// Developer console log (stderr) with three levels, and a capture that tests use
// to assert on what the game logged.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);
void logAt(LogLevel level, std::string_view text);

// Silences stderr output (tests keep it quiet unless HEARTHLINE_LOG=1).
void setLogEcho(bool echo);

// Records every line logged while it lives. Captures nest; each sees all lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  bool contains(LogLevel level, std::string_view fragment) const;
  int count(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  friend void logAt(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
};

}  // namespace eng
