#include "engine/Engine.h"
#include "game/config/tables/JsonAes.h"
#include "game/core/Game.h"

namespace hl {

// The one-argument form reads the key of the running game; the tools pass theirs.
std::string JsonAes::DecryptStringFromAes(const std::string& text) {
  AesKey key;
  std::string error;
  if (!KeyFromSettings(Game::current().engine().settings(), key, &error))
    throw JsonAesError(JsonAesError::Kind::NoKey, error);
  return DecryptStringFromAes(text, key);
}

}  // namespace hl
