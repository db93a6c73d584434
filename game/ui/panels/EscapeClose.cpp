#include "game/ui/panels/EscapeClose.h"

#include <cstring>

#include "engine/scene/Node.h"
#include "game/ui/panels/BaseSystem.h"
#include "game/ui/panels/PanelManager.h"

namespace hl {

namespace {

// Closing these would leave a question unanswered.
bool WaitsForAnAnswer(const char* panel) {
  for (const char* name : {"uiWorkJiLieTip", "uiWorkInterViewTip", "uiWorkTuiXiuTip", "uiWorkResultTip",
                           "uiCreaterFamily", "uiViewGuide", "uiSaveNotice"})
    if (std::strcmp(panel, name) == 0) return true;
  return false;
}

}  // namespace

bool CloseTopDialog(PanelManager& panels) {
  // The top dialog is the open one drawn last: opening brings a panel to the front.
  SystemBase* top = nullptr;
  const DialogRow* topRow = nullptr;
  size_t topPlace = 0;
  for (const DialogRow& row : panels.dialogs().rows) {
    if (!row.system || !row.otherDialog) continue;
    SystemBase& sys = row.system();
    if (!sys.panelActive() || sys.isShow) continue;
    const size_t place = static_cast<size_t>(sys.uiPanel->siblingIndex());
    if (!top || place > topPlace) {
      top = &sys;
      topRow = &row;
      topPlace = place;
    }
  }
  if (!top || WaitsForAnAnswer(topRow->panel)) return false;
  top->Hide();
  return true;
}

}  // namespace hl
