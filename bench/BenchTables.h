#pragma once
// The 17 tables read from a folder of plain JSON (the shipped content or a
// test fixture), for benchmarks of the rules without the engine.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/rules/tables/ConfigTables.h"

namespace hl::bench {

// `folder` is below the source tree: "content/tables" or "tests/fixtures/content-min".
inline void LoadPlainTablesFrom(ConfigTables& cfg, const std::string& folder) {
  auto err = cfg.LoadPlainTables([&](const std::string& path) -> std::optional<std::string> {
    std::ifstream in(std::string(HEARTHLINE_SOURCE_DIR) + "/" + folder + "/" +
                     path.substr(path.find('/') + 1) + ".json");
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  });
  if (err) throw std::runtime_error(err.message);
}

}  // namespace hl::bench
