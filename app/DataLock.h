#pragma once
// One game per data folder: a second one on the same folder would fight over its
// files. The lock is an flock on "<folder>/hearthline.lock", held for the run and
// let go by the system even when the program is killed.
#include <filesystem>
#include <string>

namespace app {

class DataLock {
 public:
  explicit DataLock(const std::filesystem::path& folder);
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the folder could not be locked, naming it; empty when held.
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace app
