#pragma once
// The scene's calls up to the panels, answered by the dialogs. The shell sets
// them on the game as it starts, before any service runs.
#include "game/scene/SceneLinks.h"

namespace hl {

class PanelLinks final : public SceneLinks {
 public:
  bool DialogOpen() override;
  void ShowMemberInfo(eng::Node* memberNode) override;
  bool MemberInfoOpen() override;
  void RecordsReady() override;
  bool FirstScreenShown() override;
  void AskNewFamily() override;
  bool PanelsReady() override;
  void Notice(const std::string& text) override;
};

}  // namespace hl
