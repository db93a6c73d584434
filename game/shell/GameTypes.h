#pragma once
#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"

namespace hl {

// A component type without fields, known to the scene loader by `name`.
template <class T>
void RegisterPlainType(const char* name) {
  if (!eng::SceneLoader::hasType(name))
    eng::SceneLoader::registerType(name, [](eng::FieldReader&) { return std::make_unique<T>(); });
}

// Registers the game's components with the scene loader, so panel and template
// files can name them ("ViewMain", "TextLanguage", ...).
void RegisterGameComponentTypes();

}  // namespace hl
