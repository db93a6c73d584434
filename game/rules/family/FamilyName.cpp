#include "game/rules/family/FamilyName.h"

namespace hl::family_rules {

FamilyNameProblem CheckFamilyName(std::string_view name) {
  int chars = 0;
  bool visible = false;
  for (unsigned char c : name) {
    if ((c & 0xC0) != 0x80) ++chars;  // not a continuation byte: a new code point
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') visible = true;
  }
  if (!visible) return FamilyNameProblem::Empty;
  if (chars > kFamilyNameMaxChars) return FamilyNameProblem::TooLong;
  return FamilyNameProblem::None;
}

}  // namespace hl::family_rules
