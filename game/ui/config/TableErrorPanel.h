#pragma once
// The screen shown instead of the game when the tables cannot be read: the reason
// and a close button that quits with exit code 1.
#include <string>

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace hl {

// Builds the panel on the engine's canvas and returns its root node.
// The default title speaks of damaged tables; `title` replaces it for other causes.
eng::Node* ShowTableErrorPanel(eng::Engine& engine, const std::string& message, const std::string& title = "");

}  // namespace hl
