/*
 * Turns JSON text into a tree of nodes with their components, and writes a live tree back out as a
 * flat JSON snapshot. loadTemplate fetches a file's text once, hands it to parse and caches the
 * resulting prototype; instantiate clones that prototype under a parent. Within parse, readNode
 * recurses over the children while readComponent picks a reader function by type name, and each
 * function pulls its fields through a Reader. Problems go through one Context into lastErrors_ and
 * seldom stop the load: a bad field is reported and reading goes on. Widgets are applied in a last
 * pass, when the tree is complete.
 */
#include "engine/scene/SceneLoader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldViewport.h"
#include "engine/world/Collider.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace eng {

namespace {

using json = nlohmann::json;

// State shared by the readers of one parse. `errors` is borrowed and must be non-null, since
// report() dereferences it unchecked; `engine` may be null, and then picture paths are stored
// without being looked up.
struct Context {
  std::string file;
  Engine* engine = nullptr;
  std::vector<std::string>* errors = nullptr;
  void report(const std::string& nodePath, const std::string& what) {
    errors->push_back(file + ": " + nodePath + ": " + what);
  }
};

// Copies a JSON array of minN to maxN numbers into `out`, which must have room for maxN floats. On
// failure the leading elements may already have been written, so callers pass a local buffer and
// copy it only on success. A shorter array leaves the tail of `out` as it was, which getVec3
// relies on for an omitted z.
bool readVec(const json& v, int minN, int maxN, float* out) {
  if (!v.is_array() || static_cast<int>(v.size()) < minN || static_cast<int>(v.size()) > maxN) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    // The negated `<=` also rejects NaN, for which a plain `> 1e9` test would be false.
    if (!v[i].is_number() || !(std::fabs(v[i].get<double>()) <= 1e9)) return false;
    out[i] = static_cast<float>(v[i].get<double>());
  }
  return true;
}

// Reads fields of one object (a component, or a node's rect) and remembers which
// were asked for, so the rest can be reported as unknown.
class Reader : public FieldReader {
 public:
  // `obj` and `ctx` are kept by reference, so the parsed document and the Context must outlive the
  // reader; the two strings are its own copies.
  Reader(const json& obj, std::string prefix, std::string nodePath, Context& ctx)
      : obj_(obj), prefix_(std::move(prefix)), path_(std::move(nodePath)), ctx_(ctx) {}

  // Does not mark the key as read: a factory that only tests a field with has() still gets it
  // reported as unknown.
  bool has(std::string_view key) const override { return obj_.contains(std::string(key)); }

  // The one place where keys are marked as read; the getters go through it. The key is recorded
  // before the lookup, so a field of the wrong type gets its type error but no second "unknown
  // field" error. The pointer refers into the document and is null when the key is absent.
  const json* fetch(std::string_view key) {
    std::string k(key);
    read_.insert(k);
    auto it = obj_.find(k);
    return it == obj_.end() ? nullptr : &*it;
  }

  bool getString(std::string_view key, std::string& out) override {
    const json* v = fetch(key);
    if (!v) return false;
    if (!v->is_string()) return wrong(key, "expected a string");
    out = v->get<std::string>();
    return true;
  }
  bool getFloat(std::string_view key, float& out) override {
    const json* v = fetch(key);
    if (!v) return false;
    if (!v->is_number()) return wrong(key, "expected a number");
    double d = v->get<double>();
    if (!(std::fabs(d) <= 1e9)) return wrong(key, "number out of range");
    out = static_cast<float>(d);
    return true;
  }
  bool getInt(std::string_view key, int& out) override {
    const json* v = fetch(key);
    if (!v) return false;
    if (!v->is_number()) return wrong(key, "expected a number");
    double d = v->get<double>();
    // Judges the value, not its spelling: 12.0 is accepted as 12, while 12.5 is refused.
    if (d != std::floor(d)) return wrong(key, "expected a whole number");
    // Must come before the cast, because converting a double that does not fit an int is
    // undefined. The limit of 1e9 lies inside the 32-bit range.
    if (!(std::fabs(d) <= 1e9)) return wrong(key, "number out of range");
    out = static_cast<int>(d);
    return true;
  }
  bool getBool(std::string_view key, bool& out) override {
    const json* v = fetch(key);
    if (!v) return false;
    if (!v->is_boolean()) return wrong(key, "expected true or false");
    out = v->get<bool>();
    return true;
  }
  bool getColor(std::string_view key, Color& out) override {
    const json* v = fetch(key);
    if (!v) return false;
    if (!v->is_string()) return wrong(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Parsed into a local so that a malformed colour leaves the caller's default untouched.
    Color c;
    if (!Color::parse(v->get<std::string>(), c))
      return wrong(key, "bad colour \"" + v->get<std::string>() + "\": expected #RRGGBB or #RRGGBBAA");
    out = c;
    return true;
  }
  bool getVec2(std::string_view key, Vec2& out) override {
    const json* v = fetch(key);
    if (!v) return false;
    float f[2];
    if (!readVec(*v, 2, 2, f)) return wrong(key, "expected [x, y]");
    out = {f[0], f[1]};
    return true;
  }
  bool getVec3(std::string_view key, Vec3& out) override {
    const json* v = fetch(key);
    if (!v) return false;
    // z starts from the caller's current value, so a two-element array changes only x and y. With
    // out = {0, 0, 5}, the field [1, 2] gives {1, 2, 5} and [1, 2, 3] gives {1, 2, 3}.
    float f[3] = {0, 0, out.z};
    if (!readVec(*v, 2, 3, f)) return wrong(key, "expected [x, y] or [x, y, z]");
    out = {f[0], f[1], f[2]};
    return true;
  }
  bool getStringList(std::string_view key, std::vector<std::string>& out) override {
    const json* v = fetch(key);
    if (!v) return false;
    bool ok = v->is_array();
    // The whole list is checked before `out` is cleared, so one element that is not a string
    // leaves the caller's list as it was. An empty array is valid and empties the list.
    if (ok)
      for (auto& e : *v) ok = ok && e.is_string();
    if (!ok) return wrong(key, "expected a list of strings");
    out.clear();
    for (auto& e : *v) out.push_back(e.get<std::string>());
    return true;
  }
  void error(std::string_view key, std::string_view message) override {
    // The prefix places the field inside its node: a reader for Text yields "Text.fontSize: ...",
    // and its nested outline reader yields "Text.outline.width: ...".
    ctx_.report(path_, prefix_ + std::string(key) + ": " + std::string(message));
  }
  Engine* engine() const override { return ctx_.engine; }

  // Raw access for the built-in readers (lists of points).
  const json* raw(std::string_view key) { return fetch(key); }
  // A nested object field; null (reported) when it is not an object.
  std::unique_ptr<Reader> object(std::string_view key, const char* shape) {
    // The nested reader keeps its own set of read keys, so the caller must call reportUnknown() on
    // it as well; the parent only knows that the key holding the object was read. `shape` is text
    // for the error message. An absent field returns null without a report.
    const json* v = fetch(key);
    if (!v) return nullptr;
    if (!v->is_object()) {
      wrong(key, std::string("expected an object ") + shape);
      return nullptr;
    }
    return std::make_unique<Reader>(*v, prefix_ + std::string(key) + ".", path_, ctx_);
  }
  const std::string& nodePath() const { return path_; }

  template <class E, size_t N>
  bool getEnum(std::string_view key, const std::pair<const char*, E> (&names)[N], E& out) {
    // A value that is not a string is already reported by getString, so only an unmatched name
    // needs the message below. Matching is exact and case-sensitive, and `out` changes only on a
    // match.
    std::string s;
    if (!getString(key, s)) return false;
    for (auto& [name, value] : names)
      if (s == name) {
        out = value;
        return true;
      }
    // Spells out the accepted names, for example: unknown value "Top" (one of: Vertical,
    // Horizontal).
    std::string all;
    for (auto& [name, value] : names) all += (all.empty() ? "" : ", ") + std::string(name);
    return wrong(key, "unknown value \"" + s + "\" (one of: " + all + ")");
  }

  // Call this after the last getter: a key not yet fetched counts as unknown.
  void reportUnknown(const std::set<std::string>& skip = {}) {
    for (auto it = obj_.begin(); it != obj_.end(); ++it)
      if (!read_.count(it.key()) && !skip.count(it.key())) error(it.key(), "unknown field");
  }

 private:
  // Reports and returns false, so a getter can fail in a single return statement.
  bool wrong(std::string_view key, const std::string& msg) {
    error(key, msg);
    return false;
  }
  const json& obj_;
  std::string prefix_;
  std::string path_;
  Context& ctx_;
  std::set<std::string> read_;
};

// Shared by Text, LayoutGroup and TextMesh. The strings are part of the file format, so renaming
// one makes existing files that use it report an unknown value.
constexpr std::pair<const char*, TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};
constexpr std::pair<const char*, HorizontalOverflow> kOverflow[] = {{"Wrap", HorizontalOverflow::Wrap},
                                                                     {"Overflow", HorizontalOverflow::Overflow}};
constexpr std::pair<const char*, ImageType> kImageTypes[] = {
    {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
constexpr std::pair<const char*, FillMethod> kFillMethods[] = {{"Horizontal", FillMethod::Horizontal},
                                                                {"Vertical", FillMethod::Vertical},
                                                                {"Radial360", FillMethod::Radial360}};

// A picture path that the assets must hold.
void readSprite(Reader& r, const char* key, std::string& path, SpriteRef* sprite) {
  // Three outcomes once the field is a string: an empty path is stored with no lookup; a path the
  // resources do not know is stored and reported, with `sprite` left alone; a known one is stored
  // and its sprite fetched if the caller passed a place for it.
  std::string p;
  if (!r.getString(key, p)) return;
  path = p;
  if (p.empty() || !r.engine()) return;
  if (r.engine()->resources().findPicture(p).empty()) {
    r.error(key, "no picture \"" + p + "\"");
    return;
  }
  if (sprite) *sprite = r.engine()->sprite(p);
}

using BuiltIn = std::unique_ptr<Component> (*)(Reader&);

// Return values of the getters are ignored here and in most readers below, because a missing or
// faulty field simply keeps the default set by the component's constructor.
std::unique_ptr<Component> readText(Reader& r) {
  auto t = std::make_unique<Text>();
  r.getString("text", t->text);
  r.getInt("fontSize", t->fontSize);
  r.getColor("color", t->color);
  r.getEnum("alignment", kAnchors, t->alignment);
  r.getBool("richText", t->richText);
  r.getFloat("lineSpacing", t->lineSpacing);
  r.getEnum("horizontalOverflow", kOverflow, t->horizontalOverflow);
  r.getBool("shrinkToFit", t->shrinkToFit);
  r.getBool("raycastTarget", t->raycastTarget);
  if (auto o = r.object("outline", "{\"color\", \"width\"}")) {
    // Giving an "outline" object is enough to switch the outline on, even when it is empty;
    // "enabled": false inside it turns it off again while colour and width are still read.
    t->outline.enabled = true;
    o->getBool("enabled", t->outline.enabled);
    o->getColor("color", t->outline.color);
    o->getFloat("width", t->outline.width);
    o->reportUnknown();
  }
  return t;
}

std::unique_ptr<Component> readImage(Reader& r) {
  auto i = std::make_unique<Image>();
  // Both keys write the same members, so when a file holds both, "spritePath" is read last and its
  // path wins.
  readSprite(r, "sprite", i->spritePath, &i->sprite);
  readSprite(r, "spritePath", i->spritePath, &i->sprite);  // the field's C++ name reads too
  r.getColor("color", i->color);
  // "type" names the component, so the image kind has its own key.
  r.getEnum("imageType", kImageTypes, i->type);
  if (const json* b = r.raw("border")) {
    float f[4];
    if (readVec(*b, 4, 4, f))
      for (int k = 0; k < 4; ++k) i->border[k] = f[k];
    else
      r.error("border", "expected [left, top, right, bottom]");
  }
  if (r.getFloat("fillAmount", i->fillAmount) && (i->fillAmount < 0 || i->fillAmount > 1))
    r.error("fillAmount", "expected a number from 0 to 1");
  r.getEnum("fillMethod", kFillMethods, i->fillMethod);
  r.getInt("fillOrigin", i->fillOrigin);
  r.getBool("preserveAspect", i->preserveAspect);
  r.getBool("raycastTarget", i->raycastTarget);
  return i;
}

std::unique_ptr<Component> readButton(Reader& r) {
  auto b = std::make_unique<Button>();
  r.getBool("interactable", b->interactable);
  // Only the path is kept for the pressed picture; null means no sprite is fetched here, though a
  // missing picture is still reported.
  readSprite(r, "pressedSprite", b->pressedSprite, nullptr);
  r.getColor("pressedTint", b->pressedTint);
  r.getColor("disabledTint", b->disabledTint);
  return b;
}

std::unique_ptr<Component> readSlider(Reader& r) {
  auto s = std::make_unique<Slider>();
  r.getFloat("minValue", s->minValue);
  r.getFloat("maxValue", s->maxValue);
  r.getBool("wholeNumbers", s->wholeNumbers);
  r.getBool("interactable", s->interactable);
  r.getString("fillPath", s->fillPath);
  r.getString("handlePath", s->handlePath);
  // Read after the long names, so "fill" and "handle" override "fillPath" and "handlePath" when
  // both are given.
  r.getString("fill", s->fillPath);  // short names of the same paths
  r.getString("handle", s->handlePath);
  // Needs minValue to have been read already: a slider with "minValue": 10 and no "value" starts
  // at 10. The range is also in place before the setter is called.
  float v = s->minValue;
  r.getFloat("value", v);
  s->setValueWithoutNotify(v);
  return s;
}

std::unique_ptr<Component> readInputField(Reader& r) {
  auto f = std::make_unique<InputField>();
  r.getInt("characterLimit", f->characterLimit);
  r.getBool("interactable", f->interactable);
  r.getString("textPath", f->textPath);
  r.getString("placeholderPath", f->placeholderPath);
  // Without a "text" field the setter receives an empty string.
  std::string t;
  r.getString("text", t);
  f->setTextWithoutNotify(t);
  return f;
}

std::unique_ptr<Component> readScrollView(Reader& r) {
  auto s = std::make_unique<ScrollView>();
  r.getString("contentPath", s->contentPath);
  r.getString("viewportPath", s->viewportPath);
  r.getBool("vertical", s->vertical);
  r.getBool("horizontal", s->horizontal);
  r.getBool("clip", s->clip);
  r.getFloat("wheelStep", s->wheelStep);
  return s;
}

constexpr std::pair<const char*, LayoutDirection> kDirections[] = {{"Vertical", LayoutDirection::Vertical},
                                                                     {"Horizontal", LayoutDirection::Horizontal}};

std::unique_ptr<Component> readLayoutGroup(Reader& r) {
  auto g = std::make_unique<LayoutGroup>();
  r.getEnum("direction", kDirections, g->direction);
  r.getFloat("spacing", g->spacing);
  r.getEnum("childAlignment", kAnchors, g->childAlignment);
  r.getBool("fitContent", g->fitContent);
  if (auto p = r.object("padding", "{\"left\", \"right\", \"top\", \"bottom\"}")) {
    p->getFloat("left", g->padding.left);
    p->getFloat("right", g->padding.right);
    p->getFloat("top", g->padding.top);
    p->getFloat("bottom", g->padding.bottom);
    p->reportUnknown();
  }
  return g;
}

// No fields are read for these two, so any key besides "type" is reported as unknown.
std::unique_ptr<Component> readPointerHandler(Reader&) { return std::make_unique<PointerHandler>(); }
std::unique_ptr<Component> readDragHandler(Reader&) { return std::make_unique<DragHandler>(); }

std::unique_ptr<Component> readSpriteRenderer(Reader& r) {
  auto s = std::make_unique<SpriteRenderer>();
  readSprite(r, "sprite", s->spritePath, &s->sprite);
  readSprite(r, "spritePath", s->spritePath, &s->sprite);
  r.getColor("color", s->color);
  r.getVec2("size", s->size);
  r.getInt("sortingOrder", s->sortingOrder);
  return s;
}

std::unique_ptr<Component> readTextMesh(Reader& r) {
  auto t = std::make_unique<TextMesh>();
  r.getString("text", t->text);
  r.getFloat("characterSize", t->characterSize);
  r.getColor("color", t->color);
  r.getEnum("anchor", kAnchors, t->anchor);
  r.getBool("richText", t->richText);
  r.getInt("sortingOrder", t->sortingOrder);
  return t;
}

std::unique_ptr<Component> readLineRenderer(Reader& r) {
  auto l = std::make_unique<LineRenderer>();
  // All or nothing: points are gathered in a local list and moved in only if each one parses, so
  // one bad point leaves the component's own list in place. Unlike getVec3, z is required here, so
  // [1, 2] is an error.
  if (const json* pts = r.raw("points")) {
    bool ok = pts->is_array();
    std::vector<Vec3> out;
    if (ok)
      for (auto& p : *pts) {
        float f[3] = {0, 0, 0};
        if (!readVec(p, 3, 3, f)) {
          ok = false;
          break;
        }
        out.push_back({f[0], f[1], f[2]});
      }
    if (ok) l->points = std::move(out);
    else r.error("points", "expected a list of [x, y, z]");
  }
  r.getFloat("startWidth", l->startWidth);
  r.getFloat("endWidth", l->endWidth);
  r.getColor("color", l->color);
  r.getInt("sortingOrder", l->sortingOrder);
  return l;
}

std::unique_ptr<Component> readCollider(Reader& r) {
  auto c = std::make_unique<Collider>();
  r.getVec2("size", c->size);
  r.getVec2("center", c->center);
  return c;
}

// These are plain functions taking Reader rather than FieldReader, which gives them raw(),
// object() and getEnum(). Game factories see only the FieldReader interface.
const std::unordered_map<std::string, BuiltIn>& builtIns() {
  static const std::unordered_map<std::string, BuiltIn> table = {
      {"Text", readText},           {"Image", readImage},
      {"Button", readButton},       {"Slider", readSlider},
      {"InputField", readInputField}, {"ScrollView", readScrollView},
      {"PointerHandler", readPointerHandler}, {"DragHandler", readDragHandler},
      {"LayoutGroup", readLayoutGroup},
      {"SpriteRenderer", readSpriteRenderer}, {"TextMesh", readTextMesh},
      {"LineRenderer", readLineRenderer}, {"Collider", readCollider},
      {"WorldViewport", [](Reader&) -> std::unique_ptr<Component> { return std::make_unique<WorldViewport>(); }}};
  return table;
}

// A function-local static is built on first use, so registerType works even when called from
// another file's static initialiser, before main. The table is shared by every SceneLoader.
std::unordered_map<std::string, ComponentFactory>& gameTypes() {
  static std::unordered_map<std::string, ComponentFactory> table;
  return table;
}

void readComponent(const json& c, size_t index, Node& node, const std::string& path, Context& ctx) {
  // Errors found before the type is known use the list position, such as "components[2]"; later
  // ones use the type name as prefix.
  std::string where = "components[" + std::to_string(index) + "]";
  if (!c.is_object()) {
    ctx.report(path, where + ": expected a component object {\"type\", ...}");
    return;
  }
  auto t = c.find("type");
  if (t == c.end() || !t->is_string()) {
    ctx.report(path, where + ": missing \"type\"");
    return;
  }
  std::string type = t->get<std::string>();
  Reader r(c, type + ".", path, ctx);
  // Marks "type" as read; otherwise reportUnknown() would flag it on every component.
  r.raw("type");
  std::unique_ptr<Component> comp;
  // Built-in names are looked up first, so a game type registered under one of them, such as
  // "Text", is not used by the loader.
  if (auto b = builtIns().find(type); b != builtIns().end()) {
    comp = b->second(r);
  } else if (auto g = gameTypes().find(type); g != gameTypes().end()) {
    comp = g->second(r);
  } else {
    ctx.report(path, where + ": unknown component type \"" + type + "\"");
    return;
  }
  r.reportUnknown();
  // A factory may return null, in which case the node simply gets no component.
  if (comp) node.addComponent(std::move(comp));
}

// `j` must be a JSON object; both callers check that. `index` is the position among the siblings,
// or -1 for the root, and serves only the missing-name message.
std::unique_ptr<Node> readNode(const json& j, const std::string& parentPath, Context& ctx, int index) {
  std::string name = "Node";
  // The name is needed before the Reader exists, because the reader's error path contains it. A
  // missing or non-string name falls back to "Node", so the path stays usable in messages.
  if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  auto node = std::make_unique<Node>(name);
  Reader r(j, "", path, ctx);
  if (!j.contains("name")) ctx.report(path, "missing \"name\"" + (index >= 0 ? " (child " + std::to_string(index) + ")" : std::string()));
  // The value is known by now; this call marks the key as read and reports a name that is not a
  // string.
  r.getString("name", name);
  bool active = true;
  r.getBool("active", active);
  node->setActive(active);
  if (auto rect = r.object("rect", "{\"anchorMin\", \"anchorMax\", \"pivot\", \"size\"}")) {
    rect->getVec2("anchorMin", node->rect.anchorMin);
    rect->getVec2("anchorMax", node->rect.anchorMax);
    rect->getVec2("pivot", node->rect.pivot);
    rect->getVec2("size", node->rect.size);
    rect->reportUnknown();
  }
  r.getVec3("position", node->position);
  // Fixes the z that getVec3 keeps for a two-element scale: [2, 3] gives {2, 3, 1}.
  node->scale.z = 1;
  r.getVec3("scale", node->scale);
  r.getFloat("rotation", node->rotation);
  r.getInt("layer", node->layer);
  // Components are read before the children are, so no reader can look up a child node here;
  // applyWidgets makes up for that afterwards.
  if (const json* comps = r.raw("components")) {
    if (!comps->is_array()) ctx.report(path, "components: expected a list");
    else
      for (size_t i = 0; i < comps->size(); ++i) readComponent((*comps)[i], i, *node, path, ctx);
  }
  if (const json* kids = r.raw("children")) {
    if (!kids->is_array()) {
      ctx.report(path, "children: expected a list");
    } else {
      for (size_t i = 0; i < kids->size(); ++i) {
        const json& k = (*kids)[i];
        if (!k.is_object()) {
          ctx.report(path, "children[" + std::to_string(i) + "]: expected a node object");
          continue;
        }
        // The child's subtree is complete before it is attached. Appending in file order makes the
        // order in the file the draw order. An entry that is not an object is skipped above, and
        // its siblings still load.
        node->addChild(readNode(k, path, ctx, static_cast<int>(i)));
      }
    }
  }
  r.reportUnknown();
  return node;
}

// Sliders and input fields move their parts once the whole tree exists.
void applyWidgets(Node& n) {
  // A node's own widgets are applied before those of its children.
  for (auto& c : n.components()) {
    if (auto* s = dynamic_cast<Slider*>(c.get())) s->apply();
    if (auto* f = dynamic_cast<InputField*>(c.get())) f->apply();
  }
  for (auto& ch : n.children()) applyWidgets(*ch);
}

}  // namespace

void SceneLoader::registerType(const std::string& type, ComponentFactory factory) {
  // Registering a name again replaces the earlier factory. Templates already cached keep the
  // components they were built with until clearCache().
  gameTypes()[type] = std::move(factory);
}

bool SceneLoader::hasType(const std::string& type) {
  return builtIns().count(type) != 0 || gameTypes().count(type) != 0;
}

std::unique_ptr<Node> SceneLoader::parse(const std::string& text, const std::string& fileLabel,
                                         std::vector<std::string>* errors) {
  // Cleared first because ctx points at this member: the readers append straight into it.
  lastErrors_.clear();
  Context ctx{fileLabel, engine_, &lastErrors_};
  std::unique_ptr<Node> root;
  // The `false` turns exceptions off, so bad input yields a discarded value instead of a throw.
  // Only that failure path pays for the second parse.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    // Parse again with exceptions for the position of the fault.
    std::string why;
    try {
      json again = json::parse(text);
      (void)again;
    } catch (const json::exception& e) {
      why = e.what();
    }
    lastErrors_.push_back(fileLabel + ": not valid JSON: " + why);
  } else if (!j.is_object()) {
    lastErrors_.push_back(fileLabel + ": the file must hold one node object");
  } else {
    // From here on the result is non-null however many field errors are reported; null comes only
    // from invalid JSON or a top level that is not an object.
    root = readNode(j, "", ctx, -1);
    applyWidgets(*root);
  }
  for (auto& e : lastErrors_) logError(e);
  // Appends, so a caller can gather the errors of several files in one list.
  if (errors) errors->insert(errors->end(), lastErrors_.begin(), lastErrors_.end());
  return root;
}

const Node* SceneLoader::loadTemplate(const std::string& path) {
  // A cached null counts as a hit too, so a missing or broken file is logged once and not tried
  // again until clearCache(). A hit returns before lastErrors_ is touched.
  if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
  std::string label = "assets/" + path + ".json";
  std::unique_ptr<Node> root;
  std::optional<std::string> text;
  if (engine_) text = engine_->resources().loadText(path);
  if (!text) {
    lastErrors_ = {label + ": missing scene file"};
    logError(lastErrors_.front());
  } else {
    root = parse(*text, label);
  }
  // Taken before the move, which empties `root`. The cache owns the node, so the pointer holds
  // until clearCache() or the loader's destruction; later insertions do not move the node itself.
  const Node* raw = root.get();
  cache_[path] = std::move(root);
  return raw;
}

Node* SceneLoader::instantiate(const std::string& path, Node* parent) {
  const Node* proto = loadTemplate(path);
  if (!proto) return nullptr;
  // Checked after loading, so the template is cached and its errors are logged even when there is
  // no parent.
  if (!parent) {
    logError("Cannot instantiate " + path + ": no parent");
    return nullptr;
  }
  // The clone is a separate tree owned by `parent`; changing it does not affect the prototype or
  // other instances.
  return parent->addChild(proto->clone());
}

// --- dump

namespace {

using ojson = nlohmann::ordered_json;

ojson vec3(Vec3 v) {
  auto r = [](float f) { return std::round(f * 1000.0) / 1000.0; };
  return ojson::array({r(v.x), r(v.y), r(v.z)});
}

// Appends one entry per node to the array `out`, parent before children, with no nesting: the path
// tells where a node belongs. Inactive nodes are included. The ordered JSON type keeps keys in the
// order they are assigned here.
void dumpNode(const Node& n, ojson& out) {
  ojson j;
  j["path"] = n.path();
  j["active"] = n.activeSelf();
  j["activeInHierarchy"] = n.activeInHierarchy();
  j["position"] = vec3(n.worldPosition());
  j["scale"] = vec3(n.worldScale());
  if (auto* t = n.getComponent<Text>())
    j["Text"] = {{"text", t->text}, {"color", t->color.hex()}, {"fontSize", t->fontSize}};
  // Shows the path of the sprite actually held, and falls back to the stored path when there is
  // none, as after a failed picture lookup.
  if (auto* i = n.getComponent<Image>())
    j["Image"] = {{"sprite", i->sprite ? i->sprite->path : i->spritePath},
                  {"color", i->color.hex()},
                  {"fillAmount", std::round(i->fillAmount * 1000.0) / 1000.0}};
  if (auto* b = n.getComponent<Button>()) j["Button"] = {{"interactable", b->interactable}};
  if (auto* s = n.getComponent<Slider>()) j["Slider"] = {{"value", s->value()}};
  if (auto* f = n.getComponent<InputField>()) j["InputField"] = {{"text", f->text()}};
  out.push_back(std::move(j));
  for (auto& c : n.children()) dumpNode(*c, out);
}

}  // namespace

std::string dumpScene(const Node& root) {
  ojson nodes = ojson::array();
  dumpNode(root, nodes);
  ojson doc;
  doc["nodes"] = std::move(nodes);
  // Non-ASCII labels stay readable; invalid UTF-8 is replaced rather than thrown.
  return doc.dump(1, ' ', false, ojson::error_handler_t::replace);
}

}  // namespace eng
