#pragma once
// Lines a rule adds to the main view's message log; the caller hands them on.
#include <string>
#include <vector>

namespace hl::rules {
using MessageLog = std::vector<std::string>;
}  // namespace hl::rules
