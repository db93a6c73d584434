// One card of the save-slot panel: the family saved in the slot, an empty
// slot's new-game card with what unlocks it, or the name of a file that
// cannot be read.
#include "engine/Engine.h"
#include "engine/scene/FindComponent.h"
#include "engine/ui/Image.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/scene/services/SaveSlotStore.h"
#include "game/ui/parts/DialogParts.h"
#include "game/model/MoneyText.h"
#include "game/ui/save/ViewSave.h"

namespace hl {

namespace {

// Picks one person for the card, so that background, portrait and name agree. When the tree gives
// no node, those three keep what the card already shows, while the money, member, house and time
// figures are still filled in.
void ShowSummary(eng::Node& card, int id, const PlayerSaveData& save) {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  if (auto n = saveslots::FindTreeNodeData(save.roleTreeNode)) {
    const FamilyData& member = *n->familyData;
    // A dead member gives way to the mate if there is one. The mate may be dead too; the portrait
    // call is told so through its last argument.
    const RoleBaseData& person =
        member.RoleDead != 0 && member.mateData ? static_cast<const RoleBaseData&>(*member.mateData) : member;
    // A sex other than 0 counts as 1, which keeps the index into the two backgrounds at 0 or 1.
    const int sex = person.RoleSex == 0 ? 0 : 1;
    if (auto* bg = eng::findComponent<eng::Image>(card, "oldSave/uiBackground"))
      bg->setSprite(FamilyMgr::Instance().iconbackground_light[static_cast<size_t>(sex)]);
    if (auto* icon = eng::findComponent<eng::Image>(card, "oldSave/uiBackground/uiIcon"))
      icon->setSprite(prefs.GetIconSpriteIndex(sex, PlayerPrefsMgr::GetRolePhase(person.RoleYear), person.RoleIcon,
                                               person.RoleDead == 0));
    ui::SetText(card, "oldSave/uiName", "<color=#2E4E8B>" + person.Name + "</color>");
  }
  // Debt turns the amount red; a balance of exactly 0 is still green.
  const int gold = prefs.GetRoleFamilGold(id);
  std::string money = gold < 0 ? "<color=#A2002A>$" : "<color=#07901C>$";
  money += ShortMoneyText(gold);
  money += "</color>";
  ui::SetText(card, "oldSave/uiGold", money);
  ui::SetText(card, "oldSave/uiRoleNum", std::to_string(saveslots::GetAllRoleNumber(save.roleTreeNode)));
  ui::SetText(card, "oldSave/uiHose", std::to_string(save.hoseDatas.size()));
  ui::SetText(card, "oldSave/uiTime", std::to_string(prefs.GetRoleFamilyTime(id)));
}

}  // namespace

std::string PriceText(const GameSave& row) {
  std::string text = "$";
  text += std::to_string(row.Money);
  return text;
}

// Runs on new cards and again on cards already filled, so each switchable part is set on or off
// every time. A part left alone here would keep its state from before an unlock.
void InitSaveChild(eng::Node& card, const GameSave& row) {
  SaveSlotStore store;
  const int lock = store.LockState(row.ID);
  ui::SetText(card, "uititle", ui::Lang("cundangtitle") + std::to_string(row.ID));
  ui::SetActive(card, "uiCurrent", row.ID == store.CurrentSlot());
  // A locked slot's file is not read; an empty SlotFile stands in for it.
  const saveslots::SlotFile file = saveslots::IsLocked(lock) ? saveslots::SlotFile{} : store.ReadSlot(row.ID);
  const bool summary = file.kind == saveslots::SlotFile::Kind::Family;
  ui::SetActive(card, "oldSave", summary);
  ui::SetActive(card, "newSave", !summary);
  // UnLock 1 opens by advertisements and 2 by money. A locked row with another value shows neither
  // mark.
  const bool adLock = saveslots::IsLocked(lock) && row.UnLock == 1;
  const bool priceLock = saveslots::IsLocked(lock) && row.UnLock == 2;
  ui::SetActive(card, "uiLock", priceLock);
  ui::SetActive(card, "uiMoney", priceLock);
  ui::SetActive(card, "uiAds", adLock);
  if (summary) {
    ShowSummary(card, row.ID, *file.save);
    return;
  }
  // A file that cannot be read is named on its card; it stays as it is.
  ui::SetText(card, "newSave/uiNewSave",
              file.kind == saveslots::SlotFile::Kind::Damaged
                  ? "<color=#D71100>" + ui::WithArg(ui::Lang("cundangbuneng"), file.file) + "</color>"
                  : ui::Lang("xinyouxi"));
  // For these slots Money holds the number of advertisements needed: one watched with Money 3
  // reads "1/3".
  if (adLock)
    ui::SetText(card, "uiAds/uiAdsNum",
                std::to_string(saveslots::AdsWatched(row, lock)) + "/" + std::to_string(row.Money));
  if (priceLock) ui::SetText(card, "uiMoney", PriceText(row));
}

}  // namespace hl
