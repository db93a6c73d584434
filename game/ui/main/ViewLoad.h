/*
 * Declares the loading screen's view, with the nodes it looks up, its button handlers and the
 * private steps that lead from agreement to a full bar.
 */
#pragma once
#include <string>

#include "game/ui/panels/BaseView.h"

namespace eng {
class Image;
}

namespace hl {

class ViewLoad : public eng::Cloneable<ViewLoad, BaseView> {
 public:
  const char* typeName() const override { return "ViewLoad"; }

  eng::Node* uiLogin = nullptr;
  eng::Image* uiImage = nullptr;
  // Cleared by InitPanel and set when the bar is full, which stops the ring.
  bool loadOver = false;
  eng::Node* uiQuan = nullptr;
  float rotationAngle = -5;
  static constexpr float kFastestRingStep = -180;  // degrees per half second
  eng::Node* uiPanelYsxy = nullptr;

  void onCreate() override;
  void InitPanel() override;
  void OnBtnAgree();
  void OnBtnNoAgree();
  void RestartLogin();
  void ShowNotice(const std::string& text);
  void OnBtnClickLogin();

 private:
  void StartLoading();
  void WaitForLogin();
  void FillStep();
  void TurnRing();
  void SetFill(float f);
};

}  // namespace hl
