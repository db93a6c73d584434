#pragma once
// A small notice that tells the player a save file could not be read and where
// it has been kept. Its panel is loaded the first time a notice is shown.
#include <string>

#include "game/ui/panels/BaseSystem.h"

namespace hl {

class SaveNoticeSystem : public BaseSystem<SaveNoticeSystem> {
 public:
  const char* className() const override { return "SaveNoticeSystem"; }

  void InitData(eng::Node* panel) override;
  void Show() override { OpenPanel(true); }
  void Hide() override { ClosePopup(); }

  // Opens the notice with the text; false when the panel could not be made.
  bool ShowMessage(const std::string& text);
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace hl
