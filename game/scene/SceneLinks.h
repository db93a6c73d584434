#pragma once
// The calls the tree and the services make into the panels above them. The
// shell wires them to the dialogs at start; without panels (tests of the layers
// below, headless tools) each does what a closed panel would.
#include <functional>
#include <string>


namespace eng {
class Node;
}

namespace hl {

struct SceneLinks {
  // A dialog panel is open (PanelManager.ShowOtherUI): taps and drags on the tree wait.
  std::function<bool()> dialogOpen = [] { return false; };
  // The year shown by the clock, for when the tables give none.
  std::function<int()> clockYear = [] { return 0; };
  // The member info panel.
  std::function<void(eng::Node*)> showMemberInfo = [](eng::Node*) {};
  std::function<bool()> memberInfoOpen = [] { return false; };
  // Start-up: both records exist, bind the panels (PanelManager.InitPanelMgr).
  std::function<void()> recordsReady = [] {};
  // Start-up: the first screen after the loading screen is showing.
  std::function<bool()> firstScreenShown = [] { return true; };
  // The save had no family: open the new-family panel when it is bound.
  std::function<void()> askNewFamily = [] {};
  // The panels are bound: a notice can be shown now rather than at the hand-over.
  std::function<bool()> panelsReady = [] { return false; };
  // A notice to the player (the save notice).
  std::function<void(const std::string&)> notice = [](const std::string&) {};
};

}  // namespace hl
