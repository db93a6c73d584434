#include "game/ui/parts/OptionButton.h"

#include "engine/scene/FindComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

void ShowOption(eng::Node& button, const EventOptionModel& option, std::function<void()> onTap) {
  if (auto* bg = button.getComponent<eng::Image>()) bg->setSprite(option.ad ? "ui/btn_option_ad" : "ui/btn_option");
  if (auto* b = button.getComponent<eng::Button>()) b->pressedSprite = option.ad ? "ui/btn_option_ad_pressed" : "ui/btn_option_pressed";
  if (eng::Node* label = button.find("Text")) {
    // The advertisement look has its mark at the left: the text starts after it.
    label->position.x = option.ad ? -45 : -85;
    label->rect.size.x = option.ad ? 290 : 370;
  }
  ui::SetText(button, "Text", option.label);
  ui::SetActive(button, "uiChance", option.chance >= 0);
  if (option.chance >= 0) ui::SetText(button, "uiChance/Text", ui::WithArg(ui::Lang("jihui"), std::to_string(option.chance)));
  ui::SetActive(button, "uiTipImg", option.mark);
  ui::SetActive(button, "uiCost", option.cost != 0);
  // A cost is money leaving the family: shown as a loss.
  if (option.cost != 0) ui::SetText(button, "uiCost", ui::MoneyChange(-option.cost));
  ui::OnTap(button, "", std::move(onTap));
}

}  // namespace hl
