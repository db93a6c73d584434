#pragma once
// The browser program's one running engine, for the page's queries.
namespace eng {
class Engine;
}

namespace app {

// Null before the game has started and after it ended.
eng::Engine* runningEngine();

}  // namespace app
