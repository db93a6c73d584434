#pragma once
// The calls the tree and the services make into the panels above them: one
// interface, implemented by the shell over the dialogs. Without panels (tests
// of the layers below, tools) the null links answer as a closed panel would and
// log every call whose request they drop.
#include <string>

namespace eng {
class Node;
}

namespace hl {

class SceneLinks {
 public:
  virtual ~SceneLinks() = default;
  // A dialog panel is open (PanelManager.ShowOtherUI): taps and drags on the tree wait.
  virtual bool DialogOpen() = 0;
  // The member info panel, asked for by a tap on a member node.
  virtual void ShowMemberInfo(eng::Node* memberNode) = 0;
  virtual bool MemberInfoOpen() = 0;
  // Start-up: both records exist, bind the panels (PanelManager.InitPanelMgr).
  virtual void RecordsReady() = 0;
  // Start-up: the first screen after the loading screen is showing.
  virtual bool FirstScreenShown() = 0;
  // There is no family: open the new-family panel when it is bound.
  virtual void AskNewFamily() = 0;
  // The panels are bound: a notice can be shown now rather than at the hand-over.
  virtual bool PanelsReady() = 0;
  // A notice to the player (the save notice).
  virtual void Notice(const std::string& text) = 0;
};

class NullSceneLinks final : public SceneLinks {
 public:
  bool DialogOpen() override { return false; }
  void ShowMemberInfo(eng::Node* memberNode) override;
  bool MemberInfoOpen() override { return false; }
  void RecordsReady() override;
  bool FirstScreenShown() override { return true; }
  void AskNewFamily() override;
  bool PanelsReady() override { return false; }
  void Notice(const std::string& text) override;
};

}  // namespace hl
