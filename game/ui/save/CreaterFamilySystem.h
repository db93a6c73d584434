#pragma once
// The new-family panel: the player picks the founder's sex and starts a new game.
// A new game keeps the hearts, the family name, the achievements and the settings.
#include <functional>

#include "game/ui/panels/BaseSystem.h"
#include "game/ui/panels/BaseView.h"

namespace eng {
class Text;
}

namespace hl {

class CreaterFamily : public eng::Cloneable<CreaterFamily, BaseView> {
 public:
  const char* typeName() const override { return "CreaterFamily"; }

  int mRoleSex = 0;
  eng::Text* txtBoy = nullptr;
  eng::Text* txtGirl = nullptr;

  void InitPanel() override;
  void Hide() override;
  void OnBtnSelectBoy();
  void OnBtnSelectGirl();
  void OnBtnRestartGame();

  // Finds the labels and wires the buttons (once).
  void Bind();

 private:
  void ShowChoice();
  bool bound_ = false;
};

class CreaterFamilySystem : public BaseSystem<CreaterFamilySystem> {
 public:
  const char* className() const override { return "CreaterFamilySystem"; }

  void InitData(eng::Node* panel) override;
  void Show() override;
  void Hide() override { Hide({}); }
  void Hide(std::function<void()> action);
  // The new family exists (Game::Apply started it): the tree is drawn anew and the main screen opens.
  void ShowNewFamily();

  CreaterFamily* view() const { return static_cast<CreaterFamily*>(baseView); }
};

}  // namespace hl
