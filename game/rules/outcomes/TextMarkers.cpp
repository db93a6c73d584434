/*
 * Replaces short markers in a text with names, leaving a marker in place when its person is not
 * found.
 */
#include "game/rules/outcomes/TextMarkers.h"

#include "game/rules/People.h"

namespace hl {

void ReplaceAll(std::string& text, const std::string& marker, const std::string& with) {
  if (marker.empty()) return;
  // The search resumes behind the inserted text; otherwise a replacement containing its own marker
  // would never finish.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
    text.replace(at, marker.size(), with);
}

std::string FillNameMarkers(std::string text, const std::vector<int>& roleIds, const std::shared_ptr<TreeNode>& tree) {
  static const char* const markers[] = {"xx", "po", "mz"};
  for (size_t i = 0; i < 3 && i < roleIds.size(); ++i) {
    if (text.find(markers[i]) == std::string::npos) continue;
    if (PersonRef p = FindPersonRef(roleIds[i], tree)) ReplaceAll(text, markers[i], p.record->Name);
  }
  return text;
}

}  // namespace hl
