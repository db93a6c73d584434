/*
 * Reads and writes whole files by name directly under one root folder. A write passes through a
 * fresh temporary file, a flush, a rename and a flush of the folder, and a backup adds a second
 * name for the old file before that path starts. Failures come back as false or an empty optional;
 * a failed write also leaves its reason in lastError_. The two test hooks are members that the
 * next write uses up, so they act on whichever file is written next.
 */
#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) { makeRoot(root_); }

bool DataFolder::makeRoot(const fs::path& root) {
  std::error_code ec;
  // False without an error means the folder was already there, which is what picks between setting
  // the mode and only warning below.
  bool made = fs::create_directories(root, ec);
  if (ec) {
    logError("Cannot create data folder " + root.string() + ": " + ec.message());
    return false;
  }
  // The family and its settings are the player's alone; a folder that already
  // exists keeps the mode its owner gave it, but the owner hears that others can look in.
  if (made)
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, ec);
  else
    warnIfOthersCanRead(root);
  return true;
}

void DataFolder::warnIfOthersCanRead(const fs::path& root) {
  std::error_code ec;
  fs::perms mode = fs::status(root, ec).permissions();
  // Only the read bits count: mode 755 goes on to the warning, while 711 lets others pass through
  // but not list names, so it stays quiet.
  if (ec || (mode & (fs::perms::group_read | fs::perms::others_read)) == fs::perms::none) return;
  static std::mutex mutex;
  static std::set<std::string> warned;
  std::lock_guard<std::mutex> lock(mutex);
  if (!warned.insert(root.string()).second) return;
  char octal[8];
  std::snprintf(octal, sizeof octal, "%03o", static_cast<unsigned>(mode & fs::perms::all));
  logWarning("The data folder " + root.string() + " can be read by other users (mode " + octal +
          "); the game's files in it are private, but their names are not: chmod 700 it to hide them");
}

fs::path DataFolder::defaultRoot() {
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
  // An empty file gives an empty string; only one that cannot be opened gives nullopt.
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {

// write may take fewer bytes than asked, so the loop moves on by what was taken and repeats a call
// that a signal interrupted.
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

// A new temporary file beside the target, created exclusively: an existing name
// (a link planted there, another writer's file) is never opened, only skipped.
int OpenFreshTemp(const fs::path& target, fs::path& temp) {
  // Unique per process and write: two writers never share a half-written file.
  // A name that is taken gets a random tail, so names planted ahead cannot block a save.
  static std::atomic<unsigned> serial{0};
  static std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string tail = DataFolder::kTempMark + std::to_string(::getpid());
    tail += '-';
    tail += std::to_string(serial++);
    if (attempt > 0) {
      tail += '-';
      tail += std::to_string(entropy());
    }
    temp = target;
    temp += tail;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a taken name is worth another attempt; any other error, such as a missing folder, would
    // come back each time, so it goes to the caller with errno set.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// lstat looks at the link itself, so a link to a regular file gives false here, though exists()
// follows it and gives true.
bool IsRegularFile(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The rename lives in the folder's own data, so the folder needs its own flush to survive a power
// cut. Failure here is ignored: the new file is already in place.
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
  fs::path temp;
  int fd = OpenFreshTemp(target, temp);
  if (fd < 0) {
    fail("Cannot write " + name, std::strerror(errno));
    return false;
  }
  if (failCount_ > 0) {
    --failCount_;
    ::close(fd);
    std::error_code ec;
    fs::remove(temp, ec);
    fail("Cannot write " + name, std::strerror(failErrno_));
    return false;
  }
  size_t limit = text.size();
  bool crash = false;
  if (failAfter_ >= 0) {
    // With failAfter_ at 10 and a text of 25 bytes, 10 bytes reach the temporary file; a limit
    // above the size writes it whole, but the rename is still skipped.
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
  // The flush must come before the rename, or a power cut could leave the new name on missing
  // data.
  ok = ok && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released even when the write or flush failed.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    fail("Cannot write " + name, std::strerror(errno));
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved at once, since removing the temporary file may change errno.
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
  if (IsRegularFile(pathOf(name))) {
    std::error_code ec;
    // A hard link cannot be made over an existing name, so the old backup goes first. The later
    // rename replaces only the main name, and the backup keeps the old contents.
    fs::remove(pathOf(name + ".bak"), ec);
    keepAs(name, name + ".bak");
  }
  return writeTextAtomic(name, text);
}

bool DataFolder::keepAs(const std::string& name, const std::string& as) {
  if (!IsRegularFile(pathOf(name))) return false;
  // A hard link keeps the file without a window where neither name holds it.
  std::error_code ec;
  fs::create_hard_link(pathOf(name), pathOf(as), ec);
  if (!ec) return true;
  // The link's own status is asked, so even a dangling link counts as taken. The copy below is for
  // file systems that refuse hard links.
  if (fs::exists(fs::symlink_status(pathOf(as), ec))) return false;
  std::optional<std::string> text = readText(name);
  return text && writeTextAtomic(as, *text);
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

bool DataFolder::remove(const std::string& name) {
  std::error_code ec;
  // False both when nothing had that name and when the removal failed.
  return fs::remove(pathOf(name), ec);
}

}  // namespace eng
