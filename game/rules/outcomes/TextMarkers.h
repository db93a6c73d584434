#pragma once
// The name markers of event and notice texts: "xx", "po" and "mz" stand for
// the first, second and third person of the result.
#include <memory>
#include <string>
#include <vector>

#include "game/model/SaveRecords.h"

namespace hl {

void ReplaceAll(std::string& text, const std::string& marker, const std::string& with);
// Each marker only when its person is in the tree.
std::string FillNameMarkers(std::string text, const std::vector<int>& roleIds, const std::shared_ptr<TreeNode>& tree);

}  // namespace hl
