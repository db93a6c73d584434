/*
 * Reads, writes, renames and removes files by name under one root folder, reporting failures
 * through return values. Writes go through writeTextAtomic: the text goes to a uniquely named
 * temporary file beside the target, is synced, renamed over the target, and then the folder is
 * synced. The backup variant first gives the current file a second name and then takes the same
 * path.
 */
#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) { makeRoot(root_); }

bool DataFolder::makeRoot(const fs::path& root) {
  std::error_code ec;
  bool made = fs::create_directories(root, ec);
  if (ec) {
    logError("Cannot create data folder " + root.string() + ": " + ec.message());
    return false;
  }
  // The family and its settings are the player's alone; a folder that already
  // exists keeps the mode its owner gave it.
  if (made) fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, ec);
  return true;
}

fs::path DataFolder::defaultRoot() {
  // A variable set to empty counts as unset; without either one, the data goes under the current
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "hearthline";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "hearthline";
  return fs::current_path() / "hearthline-data";
}

bool DataFolder::exists(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(pathOf(name), ec);
}

std::optional<std::string> DataFolder::readText(const std::string& name) const {
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {

// write may take fewer bytes than asked, so the rest is offered again: 100 bytes with 60 taken
// leaves data 60 further on and size 40. EINTR only means a signal came first, so that call is
// repeated.
bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Flushes the directory entry, since a rename is sure to survive a crash only once its folder is
// synced. Best effort: a folder that cannot be opened is ignored.
void syncFolder(const fs::path& folder) {
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace

bool DataFolder::writeTextAtomic(const std::string& name, const std::string& text) {
  fs::path target = pathOf(name);
  // Unique per process and write: two writers never share a half-written file.
  static std::atomic<unsigned> serial{0};
  fs::path temp = target;
  // Staying in the target's folder keeps the rename within one file system, where it replaces the
  // old file in one step.
  temp += kTempMark + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    fail("Cannot write " + name, std::strerror(errno));
    return false;
  }
  size_t limit = text.size();
  bool crash = false;
  if (failAfter_ >= 0) {
    // A limit beyond the text still abandons the write, after all of it has been written.
    limit = std::min(limit, static_cast<size_t>(failAfter_));
    crash = true;
    failAfter_ = -1;
  }
  bool ok = writeAll(fd, text.data(), limit);
  if (crash) {
    // Simulated crash: the temporary file stays half written, nothing is renamed.
    ::close(fd);
    logError("Write of " + name + " interrupted");
    return false;
  }
  ok = ok && ::fsync(fd) == 0;
  // close comes first in the expression so the descriptor is released even when an earlier step
  // failed.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    fail("Cannot write " + name, std::strerror(errno));
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved because removing the temporary file may change errno.
    int err = errno;
    std::error_code ec;
    fs::remove(temp, ec);
    fail("Cannot replace " + name, std::strerror(err));
    return false;
  }
  syncFolder(root_);
  return true;
}

void DataFolder::fail(const std::string& message, const std::string& reason) {
  lastError_ = reason;
  logError(message + ": " + reason);
}

bool DataFolder::writeTextKeepingBackup(const std::string& name, const std::string& text) {
  if (exists(name)) {
    // A hard link keeps the previous good file without a window where neither exists.
    fs::path bak = pathOf(name + ".bak");
    std::error_code ec;
    // A hard link cannot be made over an existing name, so the old backup goes first. The link
    // keeps the old contents because the later rename puts a new file under the name instead of
    // rewriting this one.
    fs::remove(bak, ec);
    fs::create_hard_link(pathOf(name), bak, ec);
    if (ec) fs::copy_file(pathOf(name), bak, fs::copy_options::overwrite_existing, ec);
  }
  return writeTextAtomic(name, text);
}

int DataFolder::removeStaleTemps() {
  int removed = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(root_, ec)) {
    std::string n = e.path().filename().string();
    if (n.find(kTempMark) == std::string::npos) continue;
    std::error_code rm;
    if (fs::remove(e.path(), rm)) ++removed;
  }
  return removed;
}

bool DataFolder::rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(pathOf(from), pathOf(to), ec);
  if (ec) logError("Cannot rename " + from + " to " + to + ": " + ec.message());
  return !ec;
}

// Also false when there was no such file.
bool DataFolder::remove(const std::string& name) {
  std::error_code ec;
  return fs::remove(pathOf(name), ec);
}

}  // namespace eng
