/*
 * Sends each log line to every live capture and then, unless echo is off, to an spdlog logger on
 * stderr. The capture list, echo flag and logger are static locals, so each is built on first use
 * and is ready even for logging during static initialisation.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace eng {
namespace {

std::vector<LogCapture*>& captures() {
  static std::vector<LogCapture*> list;
  return list;
}

bool& echoFlag() {
  static bool echo = true;
  return echo;
}

spdlog::logger& console() {
  // Built once: spdlog registers loggers by name and throws when a name is registered twice.
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("hearthline");
    l->set_pattern("[%L] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

}  // namespace

void logAt(LogLevel level, std::string_view text) {
  for (LogCapture* c : captures()) c->lines_.push_back({level, std::string(text)});
  // Checked after the captures, so they record lines even with echo off.
  if (!echoFlag()) return;
  switch (level) {
    // The text is an argument, not the format string, so braces in it print as they are.
    case LogLevel::Info: console().info("{}", text); break;
    case LogLevel::Warning: console().warn("{}", text); break;
    case LogLevel::Error: console().error("{}", text); break;
  }
}

void logInfo(std::string_view text) { logAt(LogLevel::Info, text); }
void logWarning(std::string_view text) { logAt(LogLevel::Warning, text); }
void logError(std::string_view text) { logAt(LogLevel::Error, text); }
void setLogEcho(bool echo) { echoFlag() = echo; }

LogCapture::LogCapture() { captures().push_back(this); }
// Erased by value, so captures may end in any order; a pointer left behind would have logAt write
// into a destroyed object.
LogCapture::~LogCapture() { std::erase(captures(), this); }

bool LogCapture::contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

int LogCapture::count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace eng
