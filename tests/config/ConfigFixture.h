#pragma once
// The small fixture content for table tests: its plain texts by table name, the
// shipped key, and text sources that serve them enciphered as the game reads them.
#include <map>
#include <string>

#include "game/rules/tables/ConfigTables.h"

namespace hl::test {

// Table name -> plain JSON of tests/fixtures/content-min.
std::map<std::string, std::string> FixtureTexts();
// The key and vector of assets/settings.json.
AesKey ShippedKey();
// Serves "Json/<Name>" enciphered with `key`; a table absent from `plain` is missing.
ConfigTables::TextSource EncipheredSource(const std::map<std::string, std::string>& plain, const AesKey& key);
// The fixture loaded through the cipher (fails the test on a load error).
void LoadFixture(ConfigTables& tables);

}  // namespace hl::test
