/*
 * Keeps the session's actions in memory and rewrites their file at construction, after each action
 * and at the finish. A failed write is logged and kept in problem_ without stopping the session,
 * and the next successful write clears it.
 */
#include "game/shell/SessionRecorder.h"

#include <fstream>

#include "engine/core/Log.h"

namespace hl {

SessionRecorder::SessionRecorder(std::filesystem::path file, ActionRecord start)
    : file_(std::move(file)), record_(std::move(start)) {
  Write();
}

void SessionRecorder::Record(int day, const PlayerAction& a) {
  record_.Add(day, a);
  record_.endDay = day;
  Write();
}

void SessionRecorder::Finish(int day) {
  record_.endDay = day;
  Write();
}

void SessionRecorder::Write() {
  std::filesystem::path tmp = file_;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << WriteActionRecord(record_);
    out.flush();
    // Buffered output may fail only at the flush, so the check comes after it; returning here
    // leaves the previous record in place.
    if (!out) {
      problem_ = "cannot write the session record " + file_.string();
      eng::logError(problem_);
      return;
    }
  }
  // The block above has closed the stream, so the rename moves a finished file.
  std::error_code ec;
  std::filesystem::rename(tmp, file_, ec);
  if (ec) {
    problem_ = "cannot write the session record " + file_.string() + ": " + ec.message();
    eng::logError(problem_);
    return;
  }
  problem_.clear();
}

}  // namespace hl
