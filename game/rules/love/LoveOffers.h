#pragma once
// Love offers: drawn each year, bought with hearts.
#include <memory>
#include <vector>

#include "game/rules/outcomes/EventResult.h"
#include "game/rules/outcomes/OutcomeState.h"
#include "game/rules/outcomes/ResultRows.h"

namespace hl {

using LoveOffers = std::vector<std::shared_ptr<LoveEvent>>;

// Up to LoveEventMaxCount offers of distinct rows for the oldest living
// person, cheapest first.
LoveOffers DrawLoveOffers(const ConfigTables& cfg, eng::Random& rng, const std::shared_ptr<TreeNode>& tree, int year);
// Open offers whose person died (or left the tree) pass to the oldest living
// person; a dead second person is replaced by a living one. Sorted cheapest first.
void RepairLoveOffers(LoveOffers& offers, eng::Random& rng, const std::shared_ptr<TreeNode>& tree);

enum class LoveRefusal { None, UnknownOffer, AlreadyBought, TooFewHearts };

struct LovePurchase {
  LoveRefusal refusal = LoveRefusal::None;
  EventResult result;  // panel 5 (stat gains) or 6 (money only)
  explicit operator bool() const { return refusal == LoveRefusal::None; }
};

// Spends the hearts, marks the offer bought, adds its money and lifts every
// person's stats. Refused (nothing changes) without enough hearts.
LovePurchase BuyLoveOffer(LoveEvent& offer, OutcomeState& st);
// The money and stat changes of a row on the whole family.
void FamilyAllAddStats(const GameLoveEvent& row, OutcomeState& st);

// The offer's text with "xx" for its person (and "tg" for its second person).
std::string LoveText(const std::string& text, const LoveEvent& offer, const std::shared_ptr<TreeNode>& tree);
// Panels 5 and 6 of the result dialog.
ResultView BuildLoveResultView(const EventResult& r, const std::shared_ptr<TreeNode>& tree);

}  // namespace hl
