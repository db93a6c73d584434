/*
 * Serves the plain JSON fixtures as enciphered tables, so tests load them through the same
 * decryption step as real content. LoadFixture ties it together: one key enciphers the texts and
 * is then handed to LoadTables to read them back.
 */
#include "tests/config/ConfigFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/model/RecordFields.h"

namespace hl::test {

namespace fs = std::filesystem;

// Logged lines are asserted through captures; the console stays quiet unless asked.
const bool kQuiet = (eng::setLogEcho(std::getenv("HEARTHLINE_LOG") != nullptr), true);

// A file that cannot be opened still gets an entry with empty text, so it is not reported as a
// missing table.
std::map<std::string, std::string> FixtureTexts() {
  std::map<std::string, std::string> out;
  fs::path dir = fs::path(HEARTHLINE_SOURCE_DIR) / "tests/fixtures/content-min";
  for (const char* name : kTableNames) {
    std::ifstream in(dir / (std::string(name) + ".json"), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    out[name] = ss.str();
  }
  return out;
}

// ADD_FAILURE marks the test failed but does not stop it, so the key is still returned.
AesKey ShippedKey() {
  eng::Settings s;
  std::string error;
  AesKey key;
  if (!s.loadFile(fs::path(HEARTHLINE_ASSETS_DIR) / "settings.json", &error) ||
      !JsonAes::KeyFromSettings(s, key, &error))
    ADD_FAILURE() << error;
  return key;
}

// Enciphers everything up front; the lambda shares ownership of the map, which therefore outlives
// this call.
ConfigTables::TextSource EncipheredSource(const std::map<std::string, std::string>& plain, const AesKey& key) {
  auto texts = std::make_shared<std::map<std::string, std::string>>();
  for (const auto& [name, text] : plain) (*texts)["Json/" + name] = JsonAes::EncryptStringToAes(text, key);
  return [texts](const std::string& path) -> std::optional<std::string> {
    auto it = texts->find(path);
    if (it == texts->end()) return std::nullopt;
    return it->second;
  };
}

void LoadFixture(ConfigTables& tables) {
  AesKey key = ShippedKey();
  TableLoadError e = tables.LoadTables(EncipheredSource(FixtureTexts(), key), key);
  ASSERT_FALSE(e) << e.message;
}

}  // namespace hl::test
