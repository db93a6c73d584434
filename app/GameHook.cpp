#include "app/GameHook.h"

#include "app/DemoCanvas.h"

namespace app {

// Until the game is wired in, the demo canvas stands in for it.
std::unique_ptr<GameHandle> bootGame(eng::Engine& engine, const AppOptions& options) {
  return bootDemoCanvas(engine, options);
}

}  // namespace app
