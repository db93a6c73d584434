/*
 * Tests turning scene JSON into live nodes: what a good file produces, what is reported for a
 * broken one, how templates are cached and cloned, and how a panel is dumped back as JSON. The
 * fixture writes one picture and registers one game component before a test body parses anything.
 * The panel text kPanel feeds both the reading test and the dump test, so a change to it has to be
 * carried into the expected values of both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/LineRenderer.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// A game component, read through the public field reader.
class Label : public Cloneable<Label, Component> {
 public:
  const char* typeName() const override { return "TestLabel"; }
  std::string key;
  int size = 0;
};

class SceneLoaderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // kPanel names this picture as "ui/btn", without the extension. It must exist before the
    // parse, since a sprite that cannot be found is reported as an error, and its width of 120 is
    // what the reading test expects.
    writeAsset("ui/btn.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='48'></svg>");
    // Fills a fresh Label field by field. The JSON key NameStr goes into the member key, and a key
    // the reader does not ask for, such as Name, is reported as an unknown field.
    SceneLoader::registerType("TestLabel", [](FieldReader& f) {
      auto l = std::make_unique<Label>();
      f.getString("NameStr", l->key);
      // The range check runs only after getInt has returned true, so a missing size keeps its 0
      // without an error. With "size": -1 the loader adds the place itself and reports
      // "TestLabel.size: must not be negative".
      if (f.getInt("size", l->size) && l->size < 0) f.error("size", "must not be negative");
      return l;
    });
  }
};

const char* kPanel = R"({
  "name": "uiMain",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0]},
  "children": [
    {"name": "top", "position": [0, 600], "rect": {"size": [720, 80]}, "children": [
      {"name": "date", "components": [
        {"type": "Text", "text": "1.1.1990", "fontSize": 30, "color": "#333333", "alignment": "MiddleCenter",
         "outline": {"color": "#FFFFFF", "width": 2}},
        {"type": "TestLabel", "NameStr": "main_date", "size": 3}]}]},
    {"name": "btnStop", "active": false, "scale": [0.5, 0.5], "rotation": 10, "layer": 5, "components": [
      {"type": "Image", "spritePath": "ui/btn", "color": "#FFFFFF80", "imageType": "Sliced", "border": [8, 8, 8, 8]},
      {"type": "Button", "interactable": false}]},
    {"name": "vol", "components": [{"type": "Slider", "value": 0.25}], "children": [
      {"name": "Fill Area", "children": [{"name": "Fill"}]}]},
    {"name": "name", "components": [{"type": "InputField", "text": "王", "characterLimit": 4}], "children": [
      {"name": "Text", "components": [{"type": "Text"}]}, {"name": "Placeholder"}]},
    {"name": "line", "components": [{"type": "LineRenderer", "points": [[0, 0, 0], [1, 0, 2]], "startWidth": 0.1}]}
  ]
})";

TEST_F(SceneLoaderTest, ReadsNodesAndComponentsByFieldName) {
  std::vector<std::string> errors;
  auto root = engine().scenes().parse(kPanel, "assets/panels/uiMain.json", &errors);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  Node* date = root->find("top/date");
  ASSERT_NE(date, nullptr);
  auto* text = date->getComponent<Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "1.1.1990");
  EXPECT_EQ(text->fontSize, 30);
  EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
  EXPECT_TRUE(text->outline.enabled);
  EXPECT_EQ(text->outline.width, 2);
  EXPECT_EQ(date->getComponent<Label>()->key, "main_date");
  EXPECT_EQ(root->find("top")->rect.size, (Vec2{720, 80}));
  // The file gives two numbers for the position, and the missing z becomes 0. For the scale below,
  // the missing z becomes 1, which leaves that axis unscaled.
  EXPECT_EQ(root->find("top")->position, (Vec3{0, 600, 0}));

  Node* btn = root->find("btnStop");
  EXPECT_FALSE(btn->activeSelf());
  EXPECT_EQ(btn->scale, (Vec3{0.5f, 0.5f, 1}));
  EXPECT_EQ(btn->rotation, 10);
  EXPECT_EQ(btn->layer, 5);
  auto* img = btn->getComponent<Image>();
  ASSERT_NE(img->sprite, nullptr);
  EXPECT_EQ(img->sprite->path, "ui/btn");
  EXPECT_EQ(img->sprite->width, 120);
  EXPECT_EQ(img->type, ImageType::Sliced);
  // The last two digits of #FFFFFF80 are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(img->color.a, 128 / 255.0f, 1e-6);
  EXPECT_FALSE(btn->getComponent<Button>()->interactable);

  EXPECT_EQ(root->find("vol")->getComponent<Slider>()->value(), 0.25f);
  // The slider has already moved its fill when parse returns: the value 0.25 ends up as the right
  // anchor of the Fill node, with no frame stepped in between.
  EXPECT_EQ(root->find("vol/Fill Area/Fill")->rect.anchorMax.x, 0.25f);
  // The input field writes its value into the Text child, which has no text of its own in the
  // file, and the Placeholder is hidden because the field is not empty.
  EXPECT_EQ(root->find("name/Text")->getComponent<Text>()->text, "王");
  EXPECT_FALSE(root->find("name/Placeholder")->activeSelf());
  EXPECT_EQ(root->find("line")->getComponent<LineRenderer>()->points.size(), 2u);
}

TEST_F(SceneLoaderTest, BrokenFilesNameFileNodeAndField) {
  struct Case {
    const char* name;
    const char* json;
    const char* message;
  } cases[] = {
      {"wrong type", R"({"name":"uiMain","children":[{"name":"top","children":[{"name":"date",
         "components":[{"type":"Text","fontSize":"big"}]}]}]})",
       "assets/panels/t.json: uiMain/top/date: Text.fontSize: expected a number"},
      {"unknown field", R"({"name":"p","components":[{"type":"Image","colour":"#FFFFFF"}]})",
       "assets/panels/t.json: p: Image.colour: unknown field"},
      {"unknown type", R"({"name":"p","components":[{"type":"Sparkle"}]})",
       "assets/panels/t.json: p: components[0]: unknown component type \"Sparkle\""},
      {"missing type", R"({"name":"p","components":[{"text":"x"}]})",
       "assets/panels/t.json: p: components[0]: missing \"type\""},
      {"bad colour", R"({"name":"p","components":[{"type":"Text","color":"#12345"}]})",
       "assets/panels/t.json: p: Text.color: bad colour \"#12345\": expected #RRGGBB or #RRGGBBAA"},
      {"missing sprite", R"({"name":"p","children":[{"name":"bg","components":[{"type":"Image","sprite":"ui/nothing"}]}]})",
       "assets/panels/t.json: p/bg: Image.sprite: no picture \"ui/nothing\""},
      {"bad enum", R"({"name":"p","components":[{"type":"Text","alignment":"Middle"}]})",
       "assets/panels/t.json: p: Text.alignment: unknown value \"Middle\""},
      {"bad vector", R"({"name":"p","rect":{"pivot":[0.5]}})", "assets/panels/t.json: p: rect.pivot: expected [x, y]"},
      {"unknown node field", R"({"name":"p","visible":true})", "assets/panels/t.json: p: visible: unknown field"},
      {"node field of wrong type", R"({"name":"p","active":"yes"})",
       "assets/panels/t.json: p: active: expected true or false"},
      {"nested object field", R"({"name":"p","components":[{"type":"Text","outline":{"width":"2"}}]})",
       "assets/panels/t.json: p: Text.outline.width: expected a number"},
      {"game type's own check", R"({"name":"p","components":[{"type":"TestLabel","size":-1}]})",
       "assets/panels/t.json: p: TestLabel.size: must not be negative"},
      {"game type's unknown field", R"({"name":"p","components":[{"type":"TestLabel","Name":"x"}]})",
       "assets/panels/t.json: p: TestLabel.Name: unknown field"},
      {"child not an object", R"({"name":"p","children":[3]})",
       "assets/panels/t.json: p: children[0]: expected a node object"},
      {"not json", R"({"name":"p",)", "assets/panels/t.json: not valid JSON"},
      {"number beyond a double", R"({"name":"p","rotation":1e999})", "assets/panels/t.json: not valid JSON"},
      {"number beyond a float", R"({"name":"p","rotation":1e300})", "assets/panels/t.json: p: rotation: number out of range"},
      {"not a node", R"([1,2])", "assets/panels/t.json: the file must hold one node object"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    // A new capture for each case, opened before the parse, keeps a message logged by an earlier
    // case from satisfying the check below.
    LogCapture log;
    engine().scenes().parse(c.json, "assets/panels/t.json", &errors);
    // Each broken file must give exactly one error, so one mistake may not be reported twice. The
    // failure text tests for an empty list because front() on an empty vector is undefined.
    ASSERT_EQ(errors.size(), 1u) << c.name << (errors.empty() ? "" : ": " + errors.front());
    // A find result of 0 means the error begins with the expected text; whatever follows it is
    // accepted.
    EXPECT_EQ(errors[0].find(c.message), 0u) << c.name << ": got " << errors[0];
    EXPECT_TRUE(log.contains(LogLevel::Error, c.message)) << c.name;
  }
}

TEST_F(SceneLoaderTest, TemplatesAreCachedAndInstantiatedAsClones) {
  writeAsset("familymould/LeadingMould.json", R"({"name":"LeadingMould","children":[{"name":"name"}]})");
  // Template names leave out the assets folder and the .json ending; the loader adds both, as the
  // path in the missing-file message at the end of this test shows.
  const Node* proto = engine().scenes().loadTemplate("familymould/LeadingMould");
  ASSERT_NE(proto, nullptr);
  EXPECT_EQ(engine().scenes().loadTemplate("familymould/LeadingMould"), proto);
  Node* a = engine().scenes().instantiate("familymould/LeadingMould", &engine().world());
  Node* b = engine().scenes().instantiate("familymould/LeadingMould", &engine().world());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->parent(), &engine().world());
  EXPECT_NE(a->find("name"), nullptr);
  // Renaming one clone must leave the cached template alone, or later instances would start with
  // the changed name.
  a->setName("changed");
  EXPECT_EQ(proto->name(), "LeadingMould");

  LogCapture log;
  EXPECT_EQ(engine().scenes().instantiate("panels/none", &engine().canvas()), nullptr);
  EXPECT_TRUE(log.contains(LogLevel::Error, "assets/panels/none.json: missing scene file"));
}

TEST_F(SceneLoaderTest, DumpListsEveryNodeWithItsWidgetState) {
  auto root = engine().scenes().parse(kPanel, "assets/panels/uiMain.json");
  // The canvas takes over the tree, and the plain pointer it returns serves for the dump. The
  // dumped paths therefore begin with canvas/.
  Node* panel = engine().canvas().addChild(std::move(root));
  auto doc = nlohmann::json::parse(dumpScene(*panel));
  auto& nodes = doc["nodes"];
  ASSERT_GE(nodes.size(), 9u);
  // Returns a copy of the entry with this path, or a null value when there is none. Indexing a
  // null json value by key yields null again, so comparing a field of a missing node fails as an
  // ordinary expectation.
  auto byPath = [&](const std::string& p) {
    for (auto& n : nodes)
      if (n["path"] == p) return n;
    return nlohmann::json();
  };
  auto date = byPath("canvas/uiMain/top/date");
  EXPECT_EQ(date["Text"]["text"], "1.1.1990");
  EXPECT_EQ(date["Text"]["color"], "#333333FF");
  EXPECT_EQ(date["Text"]["fontSize"], 30);
  EXPECT_EQ(date["position"][1].get<double>(), 1240);  // 640 centre + 600
  auto btn = byPath("canvas/uiMain/btnStop");
  EXPECT_EQ(btn["active"], false);
  EXPECT_EQ(btn["Image"]["sprite"], "ui/btn");
  EXPECT_EQ(btn["Button"]["interactable"], false);
  EXPECT_EQ(byPath("canvas/uiMain/vol")["Slider"]["value"], 0.25);
  EXPECT_EQ(byPath("canvas/uiMain/name")["InputField"]["text"], "王");
}

}  // namespace
