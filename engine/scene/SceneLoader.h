#pragma once
// The scene format of panels and templates: one JSON node tree per asset file
// ("panels/uiMain" -> assets/panels/uiMain.json). A node:
//   {"name", "active", "rect": {"anchorMin":[x,y], "anchorMax":[x,y], "pivot":[x,y],
//    "size":[w,h]}, "position":[x,y(,z)], "scale":[x,y(,z)], "rotation", "layer",
//    "components":[{"type":"Image", ...fields}], "children":[...]}
// Errors name the file, the node path and the field:
//   assets/panels/uiMain.json: uiMain/top/date: Text.fontSize: expected a number
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/FieldReader.h"

namespace eng {

class Node;
class Engine;

class SceneLoader {
 public:
  explicit SceneLoader(Engine* engine) : engine_(engine) {}

  // Game component types, by the name used in "type".
  static void registerType(const std::string& type, ComponentFactory factory);
  static bool hasType(const std::string& type);

  // Owned, cached prototype (never in the scene). Null when the file is missing or
  // not a node tree; field errors are logged and the faulty field skipped.
  const Node* loadTemplate(const std::string& path);
  // Clones the prototype under `parent` (appended, drawn on top). Null on failure.
  Node* instantiate(const std::string& path, Node* parent);
  // Builds a tree from text; errors are logged and also appended to `errors`.
  std::unique_ptr<Node> parse(const std::string& json, const std::string& fileLabel,
                              std::vector<std::string>* errors = nullptr);
  // Errors of the last parse or load.
  const std::vector<std::string>& lastErrors() const { return lastErrors_; }
  void clearCache() { cache_.clear(); }

 private:
  Engine* engine_;
  std::unordered_map<std::string, std::unique_ptr<Node>> cache_;
  std::vector<std::string> lastErrors_;
};

// JSON of the scene under `root`: for every node its path, active flags, world
// position and scale, and the state of its Text, Image, Button, Slider, InputField.
std::string dumpScene(const Node& root);

}  // namespace eng
