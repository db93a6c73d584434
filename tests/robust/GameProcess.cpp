/*
 * Starts the game binary with posix_spawn and follows it by process id until it has been reaped.
 * pid_ stays -1 after a failed start, and reaped_ marks an id that must not be signalled again,
 * since the system may give it to another process.
 */
#include "tests/robust/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

namespace hl::test {

GameProcess::GameProcess(const std::vector<std::string>& args, const std::filesystem::path& log) {
  std::vector<std::string> all{HEARTHLINE_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of all, which must not grow from here on.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // Must follow the open, so that stderr joins the log and not the old stdout.
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&files);
}

GameProcess::~GameProcess() {
  if (pid_ > 0 && !reaped_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
}

bool GameProcess::running() {
  if (pid_ <= 0 || reaped_) return false;
  int status = 0;
  // Reaping here drops the exit status; a caller who needs it uses waitEnd.
  if (::waitpid(pid_, &status, WNOHANG) == pid_) reaped_ = true;
  return !reaped_;
}

void GameProcess::signal(int sig) {
  if (pid_ > 0 && !reaped_) ::kill(pid_, sig);
}

bool GameProcess::waitEnd(double seconds, int& status) {
  if (pid_ <= 0) return false;
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped_ = true;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace hl::test
