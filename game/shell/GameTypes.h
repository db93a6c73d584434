#pragma once

namespace hl {

// Registers the game's components with the scene loader, so panel and template
// files can name them ("ViewMain", "TextLanguage", ...).
void RegisterGameComponentTypes();

}  // namespace hl
