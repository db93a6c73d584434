#include "game/ui/family/LogInfoItem.h"

#include "engine/scene/FindComponent.h"
#include "engine/ui/Text.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

void LogInfoItem::InitLogData(const MemberLogRow& row) {
  eng::Node& root = *node();
  ui::SetText(root, "text1", row.time);
  ui::SetText(root, "text2", row.text);
  ui::SetText(root, "text3", row.detail);
  // An entry without a detail sits in the middle of its row.
  const bool detail = !row.detail.empty();
  ui::SetActive(root, "text3", detail);
  if (auto* text = eng::findComponent<eng::Text>(root, "text2")) text->alignment = detail ? eng::TextAnchor::UpperLeft : eng::TextAnchor::MiddleLeft;
}

}  // namespace hl
