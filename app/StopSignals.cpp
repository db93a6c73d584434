/*
 * Keeps the latest stop signal in a flag for the program to poll; the handler only stores it, as
 * little else is allowed there.
 */
#include "app/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace app {

namespace {
volatile std::sig_atomic_t g_stop = 0;

extern "C" void onStopSignal(int sig) { g_stop = sig; }
}  // namespace

void catchStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

int stopSignal() { return g_stop; }

}  // namespace app
