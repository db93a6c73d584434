/*
 * Builds the list of slot cards and refills single cards on request. InitPanel empties the list
 * and starts a new showing, then InitChildScollview clones the hidden template once per table row.
 * Each card's button passes its slot id to SaveSystem, which calls back into ReflushCard or
 * ShowMessage.
 */
#include "game/ui/save/ViewSave.h"

#include "engine/ui/Button.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/parts/DialogParts.h"
#include "game/ui/save/SaveSystem.h"

namespace hl {

namespace {
const char* const kCenter = "roleback/uiCenter";
const char* const kTemplate = "roleback/uiSaveChild";
std::string CardName(int id) { return "slot" + std::to_string(id); }
}  // namespace

void ViewSave::onCreate() {
  ui::SetActive(*node(), kTemplate, false);
  ui::OnTap(*node(), "roleback/btnClose", [] {
    ui::Click();
    SaveSystem::Instance().Hide();
  });
}

void ViewSave::InitPanel() {
  // Must change before a new list is begun: builders of older showings compare their captured
  // number with it and add no more cards.
  ++showing_;
  ui::ClearChildren(node()->find(kCenter));
  ShowMessage("");
}

void ViewSave::InitChildScollview() {
  eng::Node* center = node()->find(kCenter);
  const eng::Node* tmpl = node()->find(kTemplate);
  // The list is copied and captured by value, since building can outlast this call.
  const std::vector<const GameSave*> rows = LoadGameCfg::Instance().gameSavesData;
  ui::BuildOneByOne(node(), static_cast<int>(rows.size()), 2,
                    [this, center, tmpl, rows, showing = showing_](int i) -> eng::Node* {
    if (showing != showing_ || !rows[i]) return nullptr;
    const int id = rows[i]->ID;
    eng::Node* card = ui::CloneTemplate(tmpl, center, CardName(id));
    if (!card) return nullptr;
    InitSaveChild(*card, *rows[i]);
    if (auto* b = card->getComponent<eng::Button>()) {
      // Cleared first so that a tap runs only the handler added below.
      b->onClick.clear();
      b->onClick.push_back([id] { SaveSystem::Instance().OnSlotTapped(id); });
    }
    return card;
  });
}

// Cards are found by name, "slot2" for id 2; one not yet built is skipped.
void ViewSave::ReflushCard(int id) {
  eng::Node* card = node()->find(std::string(kCenter) + "/" + CardName(id));
  for (const GameSave* row : LoadGameCfg::Instance().gameSavesData)
    if (card && row && row->ID == id) InitSaveChild(*card, *row);
}

void ViewSave::ShowMessage(const std::string& text) {
  ui::SetActive(*node(), "roleback/uiMessage", !text.empty());
  ui::SetText(*node(), "roleback/uiMessage", text);
}

}  // namespace hl
