#pragma once
// SIGTERM, SIGINT and SIGHUP ask the frame loop to stop, so the game saves and
// exits cleanly instead of dying between two saves.
namespace app {

// Installs the handlers; call after the backends are up (SDL installs its own).
void catchStopSignals();
// The signal that asked to stop, 0 while none has.
int stopSignal();

}  // namespace app
