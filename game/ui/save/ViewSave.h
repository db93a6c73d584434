#pragma once
// The save-slot panel's view: one card per slot of the table, built one after
// another, and a line for what a tap could not do.
#include <string>

#include "game/model/TableRecords.h"
#include "game/ui/panels/BaseView.h"

namespace hl {

class ViewSave : public eng::Cloneable<ViewSave, BaseView> {
 public:
  const char* typeName() const override { return "ViewSave"; }

  void onCreate() override;
  // Removes the cards of the last showing.
  void InitPanel() override;
  void Hide() override {}
  void InitChildScollview();
  // Fills the slot's card again (after an unlock).
  void ReflushCard(int id);
  void ShowMessage(const std::string& text);

 private:
  int showing_ = 0;  // counts showings, so a list still being built for an old one stops
};

// Fills one card from the slot's row, its lock value and its save file.
void InitSaveChild(eng::Node& card, const GameSave& row);
// "$6": the price of a slot bought with money.
std::string PriceText(const GameSave& row);

}  // namespace hl
