/*
 * Opens a lock file in the data folder and takes an exclusive flock on it without waiting; the
 * open descriptor is the lock, and closing it lets go.
 */
#include "app/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/DataFolder.h"

namespace app {

DataLock::DataLock(const std::filesystem::path& folder) {
  eng::DataFolder::makeRoot(folder);
  std::filesystem::path file = folder / "hearthline.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = "cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno before the message is built.
    int err = errno;
    ::close(fd);
    error_ = err == EWOULDBLOCK
                 ? "the data folder " + folder.string() +
                       " is in use by another game; close it first, or give this one another "
                       "--data-dir"
                 : "cannot lock the data folder " + folder.string() + ": " + std::strerror(err);
    return;
  }
  // Set only once the lock is taken, so held() is false after either failure.
  fd_ = fd;
}

DataLock::~DataLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
