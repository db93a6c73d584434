#pragma once
// Silences the process's stderr while it lives: the system libraries SDL probes
// (sound servers, display protocols) print their own complaints, and SDL hands
// us the reason anyway.
namespace eng::sdl {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace eng::sdl
