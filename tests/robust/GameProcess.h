#pragma once
// The built game as a separate process: started headless on a data folder, its
// output going to a log file, stopped by signal.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hl::test {

class GameProcess {
 public:
  // Starts HEARTHLINE_BINARY with `args`; stdout and stderr go to `log`.
  GameProcess(const std::vector<std::string>& args, const std::filesystem::path& log);
  ~GameProcess();  // kills a process that is still running

  bool running();
  void signal(int sig);
  // Waits up to `seconds` for the end; true with the wait status when it ended.
  bool waitEnd(double seconds, int& status);

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

}  // namespace hl::test
