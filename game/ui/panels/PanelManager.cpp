/*
 * Connects the rows of a dialog table to canvas nodes, hands each node to its dialog's system, and
 * runs the scale and fade animations those systems share. UseDialogs comes first, then
 * BindPanelObjects, then InitPanelMgr, because InitData receives whatever the slots hold at that
 * moment. A closing fade spans two calls: UIHideFadeIn gathers nodes in _HideObj and fades them,
 * and RestartUIColor later walks the same list to make them opaque again, so the list has to
 * survive in between.
 */
#include "game/ui/panels/PanelManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/services/TextLanguage.h"
#include "game/ui/panels/AnimatedImage.h"
#include "game/ui/panels/Anim.h"
#include "game/model/GameConfigSetting.h"
#include "game/ui/panels/BaseSystem.h"
#include "game/scene/services/EventCenter.h"

namespace hl {

using GC = GameConfigSetting;

void PanelManager::BindPanelObjects(eng::Node& canvas) {
  // row.slot is a pointer to a member of this class, so a new dialog needs a table row and a node
  // field but no change here.
  for (const DialogRow& row : dialogs().rows) this->*row.slot = canvas.find(row.panel);
}

void PanelManager::InitPanelMgr() {
  if (initDone) return;
  initDone = true;
  engine()->time().targetFrameRate = 30;
  // The picture is parked far outside the view instead of being deactivated; PlayEffect moves it
  // to the origin and back.
  if (gifImage) gifImage->position = {0, 10000, 0};

  for (const DialogRow* row : dialogs().InBindOrder()) row->system().InitData(this->*row->slot);

  if (dialogs().firstScreen) dialogs().firstScreen().Show();
  LoadGifData();
}

void PanelManager::LoadGifData() {
  if (!gifImage) return;
  if (auto* gif = gifImage->getComponent<AnimatedImage>()) gif->Load("cd.gif");
}

void PanelManager::StartPanelAnimator(eng::Node* rect, eng::Vec3 startScale, eng::Vec3 endScale, float time,
                                      bool isPlay, std::function<void()> action) {
  // Without a rect or with animation switched off, the action still runs, at once, so a caller can
  // put its next step there in either case.
  if (rect && isPlay) {
    rect->scale = startScale;
    anim::scaleTo(rect, endScale, time, anim::Ease::OutQuad, std::move(action));
    return;
  }
  if (action) action();
}

// Walks the whole subtree below the node, leaving the node itself out. A child is listed once even
// when it has both a text and an image, and a transparent child is skipped while its own children
// are still searched.
void PanelManager::collectFadeTargets(eng::Node* node) {
  for (const auto& child : node->children()) {
    eng::Node* c = child.get();
    auto* text = c->getComponent<eng::Text>();
    auto* image = c->getComponent<eng::Image>();
    if (text && text->color.a != 0) _HideObj.push_back(c);
    else if (image && image->color.a != 0) _HideObj.push_back(c);
    collectFadeTargets(c);
  }
}

void PanelManager::UIHideFadeIn(eng::Node* trans, std::function<void()> action) {
  JiCount = 0;
  _HideObj.clear();
  if (!trans) {
    if (action) action();
    return;
  }
  uiAction = std::move(action);
  collectFadeTargets(trans);
  eng::logInfo(" 统计需要隐藏的节点  : " + std::to_string(_HideObj.size()));
  if (_HideObj.empty()) {
    // Nothing visible to fade: finish at once, or the clock would stay paused.
    if (auto done = std::move(uiAction)) done();
    return;
  }
  // A generation token makes a fade that was superseded by a newer one inert.
  auto generation = std::make_shared<int>(0);
  // The member holds the token weakly and the tween callbacks hold it strongly. A newer fade
  // stores its own token here, so late callbacks of the old one no longer match and can't raise
  // the new count.
  fadeGeneration_ = generation;
  const size_t total = _HideObj.size();
  auto finishOne = [this, generation, total] {
    if (fadeGeneration_.lock() != generation) return;
    ++JiCount;
    // With three targets, the third callback brings JiCount to 3 and completes the fade. The
    // action is moved out before it runs, so uiAction is already empty if the action starts
    // another fade.
    if (static_cast<size_t>(JiCount) == total) {
      if (auto done = std::move(uiAction)) done();
    }
  };
  for (eng::Node* obj : _HideObj) {
    if (auto* text = obj->getComponent<eng::Text>(); text && text->color.a != 0) {
      // Text vanishes immediately and only images fade visibly, but the text tween still runs
      // because its callback is part of the count.
      text->text.clear();
      anim::fadeText(text, 0, GC::HideTextTime, anim::Ease::InOutQuad, finishOne);
    } else if (auto* image = obj->getComponent<eng::Image>()) {
      anim::fadeImage(image, 0, GC::HideImageTime, anim::Ease::InOutQuad, finishOne);
    }
  }
}

void PanelManager::RestartUIColor() {
  for (eng::Node* obj : _HideObj) {
    if (auto* text = obj->getComponent<eng::Text>()) {
      // The fade emptied the string, so raising alpha alone would show nothing. A label without
      // TextLanguage stays empty until its view writes it again.
      if (auto* lang = obj->getComponent<TextLanguage>()) lang->RestartText();
      text->color.a = 1;
    } else if (auto* image = obj->getComponent<eng::Image>()) {
      image->color.a = 1;
    }
  }
  _HideObj.clear();
  JiCount = 0;
}

bool PanelManager::ShowOtherUI() {
  for (const DialogRow& row : dialogs().rows)
    if (row.otherDialog && row.system().panelActive()) return true;
  return false;
}

void PanelManager::PlayEffect(std::function<void()> action) {
  if (!gifImage) {
    if (action) action();
    return;
  }
  gifImage->position = {0, 0, 0};
  gifImage->setAsLastSibling();
  auto* gif = gifImage->getComponent<AnimatedImage>();
  if (gif) gif->Play();
  // The caller's action waits the full second, until the picture is parked again.
  anim::afterSeconds(node(), 1.0f, [this, gif, action = std::move(action)] {
    if (gif) gif->Stop();
    if (gifImage) gifImage->position = {0, 10000, 0};
    if (action) action();
  });
}

void PanelManager::PopInListItem(eng::Node* item) {
  if (!item || !GC::isUIChildAnimation) return;
  item->scale = GC::UIChildStartMin;
  anim::scaleTo(item, GC::UIChildEngeMin, GC::UIChildEngeAnimTime, anim::Ease::InOutQuad, [item] {
    anim::scaleTo(item, GC::UIChildEndMin, GC::UIChildAnimTime, anim::Ease::InOutQuad);
  });
}

}  // namespace hl
