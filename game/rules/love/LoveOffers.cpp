/*
 * Draws, repairs, sells and describes the love offers. An offer keeps only the id of its table
 * row, so a purchase looks the row up again, takes the hearts, and then applies the row's money
 * and stats to the family. The row and a copy of the offer travel in the EventResult, from which
 * the result view is built. All of these steps read the same EventText layout: money at index 1,
 * the four stats from index 2.
 */
#include "game/rules/love/LoveOffers.h"
#include "game/model/Saturate.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/model/GameConfigSetting.h"
#include "game/rules/People.h"
#include "game/rules/outcomes/StatRules.h"
#include "game/rules/outcomes/TextMarkers.h"

namespace hl {

namespace {

// The sort is stable, so offers of equal cost keep the order they had and a seeded game shows the
// same list.
void sortByCost(LoveOffers& offers) {
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a->LoveCost < b->LoveCost; });
}

// A missing or unreadable element counts as 0, which the callers take as no change; short rows
// need no check of their own.
int number(const StrList& text, size_t i) {
  return i < text.size() ? ConfigTables::ParseDecimal(text[i]).value_or(0) : 0;
}

// Decides both whether the family's stats are touched and which result panel opens. A negative
// change counts too.
bool hasStatGains(const GameLoveEvent& row) {
  for (size_t i = 2; i <= 5; ++i)
    if (number(row.EventText, i) != 0) return true;
  return false;
}

bool alive(const std::shared_ptr<TreeNode>& tree, int id) {
  PersonRef p = FindPersonRef(id, tree);
  return p && p.record->RoleDead == 0;
}

}  // namespace

LoveOffers DrawLoveOffers(const ConfigTables& cfg, eng::Random& rng, const std::shared_ptr<TreeNode>& tree, int year) {
  std::vector<const GameLoveEvent*> rows;
  for (const GameLoveEvent& r : cfg.gameLoveEvent.datas) rows.push_back(&r);
  int person = OldestLiving(tree);
  LoveOffers offers;
  for (int i = 0; i < GameConfigSetting::LoveEventMaxCount && !rows.empty(); ++i) {
    // The index is drawn over the rows still left, so the bound shrinks by one with each offer.
    int a = rng.range(0, static_cast<int>(rows.size()));
    auto offer = std::make_shared<LoveEvent>();
    offer->EventID = rows[a]->ID;
    offer->RoleID = person;
    offer->Year = year;
    offer->LoveCost = rows[a]->EventCost;
    offers.push_back(offer);
    // Only the pointer leaves the list, not the table row. This keeps the offers distinct, and the
    // loop ends early when the rows run out.
    rows.erase(rows.begin() + a);
  }
  sortByCost(offers);
  return offers;
}

void RepairLoveOffers(LoveOffers& offers, eng::Random& rng, const std::shared_ptr<TreeNode>& tree) {
  std::vector<int> living;
  ForEachPerson(tree, [&](PersonRef p) {
    if (p.record->RoleDead == 0) living.push_back(p.record->RoleID);
  });
  // With nobody alive there is no one to pass an offer to and nothing to draw from, so the offers
  // stay as they are.
  if (living.empty()) {
    eng::logError("爱心 存活人数0");
    return;
  }
  for (auto& offer : offers) {
    // Bought offers keep their people, even dead ones.
    if (!offer || offer->SuccessState != 0) continue;
    // An offer of someone no longer in the tree is treated as one of the dead.
    if (!alive(tree, offer->RoleID)) offer->RoleID = OldestLiving(tree);
    // An id of 0 means the offer has no second person. The random source advances only when a
    // replacement is needed.
    if (offer->TargetRoleID != 0 && !alive(tree, offer->TargetRoleID))
      offer->TargetRoleID = living[static_cast<size_t>(rng.range(0, static_cast<int>(living.size())))];
  }
  sortByCost(offers);
}

void FamilyAllAddStats(const GameLoveEvent& row, OutcomeState& st) {
  if (row.EventText.empty()) return;
  if (int money = number(row.EventText, 1))
    st.values.SetResertRoleFamilyGold(SatAdd(st.values.ResertRoleFamilyGold(), money));
  if (!hasStatGains(row)) return;
  ForEachPerson(st.save.roleTreeNode, [&](PersonRef p) {
    // Stat s stands one place further in the row: stat 1 at index 2, stat 4 at index 5.
    for (int s = 1; s <= 4; ++s) AddStat(*p.record, s, number(row.EventText, static_cast<size_t>(s) + 1));
    // Pay is worked out after all four stats have changed, so that it follows the new values.
    if (st.workplaces.WorksInBusiness(p.record->RoleID)) st.workplaces.RefreshPay(*p.record);
    st.observer.PersonChanged(p.record->RoleID);
  });
}

LovePurchase BuyLoveOffer(LoveEvent& offer, OutcomeState& st) {
  LovePurchase out;
  const GameLoveEvent* row = st.cfg.GetGameLoveEventData(offer.EventID);
  if (!row) {
    eng::logError("爱心事件增加属性异常");
    out.refusal = LoveRefusal::UnknownOffer;
    return out;
  }
  if (offer.SuccessState != 0) {
    out.refusal = LoveRefusal::AlreadyBought;
    return out;
  }
  if (st.values.ResertRoleFamilyLove() < offer.LoveCost) {
    out.refusal = LoveRefusal::TooFewHearts;
    return out;
  }
  // The cost is widened before its sign is turned, so even the smallest int cannot overflow.
  st.values.SetResertRoleFamilyLove(SatAdd(st.values.ResertRoleFamilyLove(), -static_cast<long long>(offer.LoveCost)));
  offer.SuccessState = 1;
  // The spent hearts and the bought mark are saved before the gains are added, so a game stopped
  // in between cannot collect them twice.
  st.services.WriteSave();
  FamilyAllAddStats(*row, st);
  st.services.WriteSave();
  EventResult& r = out.result;
  r.loveEvent = row;
  // The copy is taken after the offer is marked bought; later changes to the offer do not reach
  // the dialog.
  r.love = std::make_shared<LoveEvent>(offer);
  r.Golde = number(row->EventText, 1);
  r.next = NextDialog::ResultPanel;
  r.panel = hasStatGains(*row) ? 5 : 6;
  return out;
}

std::string LoveText(const std::string& text, const LoveEvent& offer, const std::shared_ptr<TreeNode>& tree) {
  std::string out = FillNameMarkers(text, {offer.RoleID}, tree);
  // "tg" names the second person; an offer without one names its own person.
  int target = offer.TargetRoleID != 0 ? offer.TargetRoleID : offer.RoleID;
  if (PersonRef p = FindPersonRef(target, tree)) ReplaceAll(out, "tg", p.record->Name);
  return out;
}

ResultView BuildLoveResultView(const EventResult& r, const std::shared_ptr<TreeNode>& tree) {
  ResultView v;
  v.panel = r.panel;
  if (!r.loveEvent || !r.love) return v;
  const GameLoveEvent& row = *r.loveEvent;
  v.title = row.Title;
  v.text = LoveText(row.EventResult, *r.love, tree);
  if (v.panel == 5)
    for (size_t e = 2; e < row.EventText.size() && e <= 6; ++e)
      if (int c = number(row.EventText, e)) {
        ResultStatRow gain;
        // Index 2 becomes stat 1. A row with 3 at index 2 and 0 at index 3 gives one line, stat 1
        // changed by 3.
        gain.statType = static_cast<int>(e) - 1;
        gain.change = c;
        v.rows.push_back(gain);
      }
  if (int money = number(row.EventText, 1)) {
    v.moneyShown = true;
    v.moneyLine = money < 0 ? RedAmount(money) : GreenAmount(money);
  }
  return v;
}

}  // namespace hl
