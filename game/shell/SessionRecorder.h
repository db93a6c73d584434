#pragma once
// Writes the record of the session (--record FILE): rewritten whole after
// every action, through a temporary file and a rename, so the file on disk is
// always a complete record that a replay accepts.
#include <filesystem>
#include <string>

#include "game/rules/actions/ActionLog.h"

namespace hl {

class SessionRecorder {
 public:
  SessionRecorder(std::filesystem::path file, ActionRecord start);
  void Record(int day, const PlayerAction& a);
  // The session ends on `day`: the replay plays up to it.
  void Finish(int day);
  // Why the file could not be written (empty when it could).
  const std::string& problem() const { return problem_; }

 private:
  void Write();
  std::filesystem::path file_;
  ActionRecord record_;
  std::string problem_;
};

}  // namespace hl
