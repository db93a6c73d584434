/*
 * Builds a full-screen error panel node by node on the engine's canvas: a dark background, a
 * title, the message and a close button. It uses plain colours and fixed texts, with no sprites or
 * table lookups. The close button asks the engine to quit; nothing here removes the panel
 * otherwise.
 */
#include "game/ui/config/TableErrorPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hl {

namespace {

// Anchors at opposite corners with a size of zero make the node exactly cover its parent, because
// size is added to the span between the anchors.
eng::Node* stretch(eng::Node* n) {
  n->rect.anchorMin = {0, 0};
  n->rect.anchorMax = {1, 1};
  n->rect.size = {0, 0};
  return n;
}

}  // namespace

eng::Node* ShowTableErrorPanel(eng::Engine& engine, const std::string& message, const std::string& heading) {
  // Built in code: the panel must show even when the asset files are what is broken.
  eng::Node* root = stretch(engine.canvas().createChild("uiTableError"));
  auto* bg = root->addComponent<eng::Image>();
  bg->color = {0.12f, 0.12f, 0.14f, 1};

  eng::Node* title = root->createChild("title");
  title->rect.anchorMin = {0, 1};
  title->rect.anchorMax = {1, 1};
  title->rect.pivot = {0.5f, 1};
  // The anchors span the full width, so -80 makes the title 80 units narrower than the canvas,
  // while 120 is its plain height. With anchors and pivot at the top, the position puts its upper
  // edge 160 units below the canvas top.
  title->rect.size = {-80, 120};
  title->position = {0, -160, 0};
  auto* t = title->addComponent<eng::Text>();
  // Shown before any language table exists, so the text is fixed.
  t->text = heading.empty() ? "游戏数据损坏 / Game data is damaged" : heading;
  t->fontSize = 40;
  t->alignment = eng::TextAnchor::MiddleCenter;
  t->color = {1, 1, 1, 1};

  eng::Node* msg = root->createChild("message");
  msg->rect.anchorMin = {0, 0.5f};
  msg->rect.anchorMax = {1, 0.5f};
  msg->rect.size = {-80, 600};
  msg->position = {0, 60, 0};
  auto* m = msg->addComponent<eng::Text>();
  m->text = message;
  // The message is shown literally, so angle brackets in an error text are not read as markup.
  m->richText = false;
  m->fontSize = 28;
  m->alignment = eng::TextAnchor::UpperLeft;
  m->color = {1, 0.85f, 0.8f, 1};

  eng::Node* close = root->createChild("btnClose");
  close->rect.anchorMin = {0.5f, 0};
  close->rect.anchorMax = {0.5f, 0};
  // Both anchors are the same point at the bottom centre, so here the size is the button's full
  // width and height.
  close->rect.size = {320, 100};
  close->position = {0, 200, 0};
  auto* img = close->addComponent<eng::Image>();
  img->color = {0.84f, 0.07f, 0.0f, 1};
  auto* btn = close->addComponent<eng::Button>();
  // The handler keeps this pointer, so the engine must outlive the panel.
  eng::Engine* e = &engine;
  btn->onClick.push_back([e] { e->requestQuit(1); });
  eng::Node* label = stretch(close->createChild("Text"));
  auto* l = label->addComponent<eng::Text>();
  l->text = "关闭 / Close";
  l->fontSize = 32;
  l->alignment = eng::TextAnchor::MiddleCenter;
  l->color = {1, 1, 1, 1};
  return root;
}

}  // namespace hl
