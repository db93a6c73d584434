/*
 * Lets the player choose the founder's sex and start a new family. InitData binds the buttons, and
 * each opening resets the choice to the boy through InitPanel. The start button only sends a
 * StartFamily action carrying the choice; ShowNewFamily does the scene's part, saving and
 * rebuilding the tree before it fades the panel, and the clock and main screen resume once that
 * fade is over.
 */
#include "game/ui/save/CreaterFamilySystem.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/buildings/HoseSystem.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/AudioManager.h"
#include "game/ui/main/MainSystem.h"
#include "game/ui/panels/PanelManager.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/tree/ZoomCamera.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

namespace {

std::string Lang(const char* key) {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  return cfg.GetLanguageStr(key);
}

void OnClick(eng::Node* root, const char* path, std::function<void()> fn) {
  eng::Node* n = root ? root->find(path) : nullptr;
  auto* b = n ? n->getComponent<eng::Button>() : nullptr;
  if (!b) {
    eng::logError(std::string("uiCreaterFamily: no button ") + path);
    return;
  }
  // Listeners are added without clearing earlier ones, so this must run only once per button; the
  // guard in Bind sees to that.
  b->onClick.push_back(std::move(fn));
}

eng::Text* TextAt(eng::Node* root, const char* path) {
  eng::Node* n = root ? root->find(path) : nullptr;
  return n ? n->getComponent<eng::Text>() : nullptr;
}

void PlayClick() { AudioManager::Instance().PlayEffectAudio(); }

}  // namespace

// ---------------------------------------------------------------- system

void CreaterFamilySystem::InitData(eng::Node* panel) {
  // A missing panel ends the set-up here, because the next steps use the panel and its view. The
  // "roleback" child is what the opening animation scales.
  if (!BindPanel(panel, "roleback")) return;
  // The view is the game's, not the panel file's: attach it when the file has none.
  if (!baseView) baseView = panel->addComponent<CreaterFamily>();
  view()->Bind();
}

void CreaterFamilySystem::Show() { OpenPanel(true); }

// Closing doesn't ask the clock to resume; a caller that wants it running has to start it in the
// action.
void CreaterFamilySystem::Hide(std::function<void()> action) { ClosePopup(std::move(action), false); }

// ---------------------------------------------------------------- view

void CreaterFamily::Bind() {
  // InitData and InitPanel both call this. Without the guard, a second pass would add every
  // listener again and one tap would act twice.
  if (bound_ || !node()) return;
  bound_ = true;
  eng::Node* root = node();
  txtBoy = TextAt(root, "roleback/btnBoy/txtBoy");
  txtGirl = TextAt(root, "roleback/btnGirl/txtGirl");
  OnClick(root, "roleback/btnBoy", [this] { OnBtnSelectBoy(); });
  OnClick(root, "roleback/btnGirl", [this] { OnBtnSelectGirl(); });
  OnClick(root, "roleback/btnStart", [this] { OnBtnRestartGame(); });
}

void CreaterFamily::ShowChoice() {
  // mRoleSex is 0 for the boy and 1 for the girl, so exactly one of the two labels gets the chosen
  // text.
  if (txtBoy) txtBoy->text = Lang(mRoleSex == 0 ? "shiyongzhong" : "shiyong");
  if (txtGirl) txtGirl->text = Lang(mRoleSex == 1 ? "shiyongzhong" : "shiyong");
  // The chosen card lights up; the other one's button turns quiet.
  auto look = [](eng::Node* card, eng::Text* label, bool chosen) {
    if (!card) return;
    if (auto* img = card->getComponent<eng::Image>()) img->setSprite(chosen ? "ui/card_done" : "ui/card");
    if (eng::Node* state = card->find("state"))
      if (auto* img = state->getComponent<eng::Image>())
        img->setSprite(chosen ? "ui/btn_secondary" : "ui/btn_neutral");
    if (label) {
      eng::Color::parse(chosen ? "#FFFFFF" : "#4A3428", label->color);
      label->outline.enabled = chosen;
      eng::Color::parse("#2A8572", label->outline.color);
      label->outline.width = 2;
    }
  };
  eng::Node* root = node();
  // Both cards are redrawn on each change, which also clears the look of the card chosen before.
  look(root ? root->find("roleback/btnBoy") : nullptr, txtBoy, mRoleSex == 0);
  look(root ? root->find("roleback/btnGirl") : nullptr, txtGirl, mRoleSex == 1);
}

void CreaterFamily::InitPanel() {
  Bind();
  mRoleSex = 0;
  ShowChoice();
  // OpenPanel holds the clock before it calls InitPanel, so the resume rule is applied here after
  // that hold.
  MainSystem::Instance().ReflushPausedState();
}

void CreaterFamily::Hide() {
  // ClosePopup calls this once the fade, which empties visible labels, has ended. The texts go
  // back to the boy-chosen state that InitPanel also starts from.
  if (txtBoy) txtBoy->text = Lang("shiyongzhong");
  if (txtGirl) txtGirl->text = Lang("shiyong");
}

void CreaterFamily::OnBtnSelectBoy() {
  PlayClick();
  mRoleSex = 0;
  ShowChoice();
}

void CreaterFamily::OnBtnSelectGirl() {
  PlayClick();
  mRoleSex = 1;
  ShowChoice();
}

void CreaterFamily::OnBtnRestartGame() {
  PlayClick();
  // The view changes no family data itself; it passes the chosen sex along and leaves the panel
  // open until ShowNewFamily hides it.
  GameContext::current().Apply(PlayerAction::Of(ActionKind::StartFamily, 0, mRoleSex));
}

void CreaterFamilySystem::ShowNewFamily() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  // The buildings forget the old game's list (the founder moved into a home with the new save).
  HoseSystem::Instance().listHose.reset();
  prefs.SaveTreeJsonToFile();

  FamilyMgr& family = FamilyMgr::Instance();
  // The old family is removed before the new root data is set, so the two never mix in the tree.
  family.DeleteChildFamily();
  family.SetFamilyRoleRootData();

  // These steps wait for the fade, when the panel is already inactive. The clock is started
  // explicitly because Hide doesn't resume it.
  Hide([] {
    GameContext::current().clock().Run();
    MainSystem::Instance().Show();
    // The main view's camera reset: back over the new founder.
    ZoomCamera::Instance().ResettingCameraInitialPoint();
  });
}

}  // namespace hl
