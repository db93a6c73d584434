#pragma once
// The message log: the newest line first, the last 21 lines kept.
#include <deque>
#include <functional>
#include <string>

namespace hl {

class MessageLog {
 public:
  static constexpr size_t kLines = 21;

  void Add(const std::string& line) {
    lines_.push_front(line);
    if (lines_.size() > kLines) lines_.pop_back();
    if (listener) listener(line);
  }
  // Told every line as it is added (the main view shows them).
  std::function<void(const std::string&)> listener;
  const std::deque<std::string>& lines() const { return lines_; }
  // The lines as the main view shows them, one per row, newest on top.
  std::string Text() const {
    std::string all;
    for (const auto& line : lines_) all += line + "\n";
    return all;
  }

 private:
  std::deque<std::string> lines_;
};

}  // namespace hl
