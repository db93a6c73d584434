/*
 * Builds a small scene out of engine nodes and lets the engine drive it. Boot lays out a backdrop,
 * a banner with a date, some labels, a picture and a button; from then on the date component moves
 * on with each update and the button's callback rewrites its own caption. The nodes belong to the
 * scene tree, so the returned handle carries no state.
 */
#include "app/DemoCanvas.h"

#include <string>

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

// Advances a calendar date by one day per frame and shows it.
class DemoClock : public eng::Cloneable<DemoClock, eng::Behaviour> {
 public:
  const char* typeName() const override { return "DemoClock"; }
  void update(float) override {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when 400 divides them: 1900 is not, 2000 is.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The flag adds one to February's 28. In 1992, day 29 is not above 29 and stays; the next
    // update makes it 30, which rolls over to 1 March.
    if (++day > days[month - 1] + (month == 2 && leap)) {
      day = 1;
      if (++month > 12) month = 1, ++year;
    }
    show();
  }
  // Shows the starting date before any update has advanced it.
  void onCreate() override { show(); }
  void show() {
    if (auto* t = node()->getComponent<eng::Text>())
      t->text = std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
  }
  int year = 1990, month = 1, day = 1;
};

// Both anchors get the same point, so the box keeps the size given and pos is its offset from that
// point of the parent.
eng::Node* box(eng::Node& parent, const char* name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
  eng::Node* n = parent.createChild(name);
  n->rect.anchorMin = n->rect.anchorMax = anchor;
  n->rect.size = size;
  n->position = {pos.x, pos.y, 0};
  return n;
}

eng::Text* label(eng::Node& n, const std::string& text, int size, eng::Color color) {
  auto* t = n.addComponent<eng::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = eng::TextAnchor::MiddleCenter;
  return t;
}

// Keeps the base class's defaults: no startup error, and a save that succeeds with nothing to
// write.
struct DemoHandle : GameHandle {};

}  // namespace

std::unique_ptr<GameHandle> bootDemoCanvas(eng::Engine& engine, const AppOptions& options) {
  engine.setFontFace(options.lang == "fcn" ? 3 : 2);
  eng::Node* demo = engine.canvas().createChild("demo");
  demo->rect.anchorMin = {0, 0};
  demo->rect.anchorMax = {1, 1};
  demo->rect.size = {0, 0};
  demo->addComponent<eng::Image>()->color = {0.96f, 0.93f, 0.88f, 1};

  eng::Node* banner = box(*demo, "banner", {0.5f, 1}, {0, -120}, {640, 160});
  banner->addComponent<eng::Image>()->color = {0.85f, 0.55f, 0.3f, 1};
  eng::Node* date = box(*banner, "date", {0.5f, 0.5f}, {0, 0}, {600, 80});
  auto* dateText = label(*date, "", 44, {1, 1, 1, 1});
  dateText->outline.enabled = true;
  dateText->outline.color = {0.35f, 0.18f, 0.05f, 1};
  dateText->outline.width = 2;
  // Added after the label, since show() looks for a Text on the same node and does nothing without
  // one.
  date->addComponent<DemoClock>();

  const char* title = options.lang == "fcn" ? "家族傳承" : options.lang == "en" ? "Hearthline" : "家族传承";
  label(*box(*demo, "title", {0.5f, 0.5f}, {0, 260}, {640, 80}), title, 56, {0.2f, 0.15f, 0.1f, 1});
  label(*box(*demo, "subtitle", {0.5f, 0.5f}, {0, 180}, {640, 120}),
        "一个家族，一代又一代 Generations of one family", 28, {0.3f, 0.25f, 0.2f, 1});

  eng::Node* coin = box(*demo, "coin", {0.5f, 0.5f}, {-150, 0}, {128, 128});
  coin->addComponent<eng::Image>()->setSprite("icons/coin");
  label(*box(*demo, "gold", {0.5f, 0.5f}, {60, 0}, {260, 80}), "Gold 3,000", 36, {0.55f, 0.35f, 0.05f, 1});

  eng::Node* button = box(*demo, "btnTap", {0.5f, 0.5f}, {0, -200}, {320, 100});
  button->addComponent<eng::Image>()->color = {0.3f, 0.55f, 0.75f, 1};
  eng::Node* caption = box(*button, "Text", {0.5f, 0.5f}, {0, 0}, {300, 90});
  auto* captionText = label(*caption, "点我 Tap", 36, {1, 1, 1, 1});
  // Held by shared_ptr so the count outlives this function and copies of the callback share it.
  // The caption is a plain pointer, so its node must live as long as the button can be tapped.
  auto taps = std::make_shared<int>(0);
  button->addComponent<eng::Button>()->onClick.push_back(
      [captionText, taps] { captionText->text = "点了 " + std::to_string(++*taps) + " 次"; });
  return std::make_unique<DemoHandle>();
}

}  // namespace app
