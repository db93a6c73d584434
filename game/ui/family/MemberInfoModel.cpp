/*
 * Turns one person's saved record into the plain values and texts the member panel draws.
 * ReadMemberInfo finds the person in the family tree and fills the model field by field, leaving
 * home, pet and occupation to helpers. Language texts come in through a function argument, so the
 * wording follows whatever look-up the caller passes.
 */
#include "game/ui/family/MemberInfoModel.h"

#include "game/model/Enums.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/MoneyText.h"
#include "game/model/TreeLookups.h"
#include "game/rules/buildings/Buildings.h"
#include "game/rules/buildings/Posts.h"
#include "game/rules/buildings/WorkerPay.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

namespace {

using GC = GameConfigSetting;

std::string IncomeText(int d) {
  if (d > 0) return "+$" + ShortMoneyText(d) + "/s";
  if (d == 0) return "0/s";
  // Widened before the sign is turned, since the smallest int has no positive counterpart in int.
  // For -300 the minus is written here and 300 is formatted.
  return "-$" + ShortMoneyText(-static_cast<long long>(d)) + "/s";
}

HomeComfort HomeComfortOf(const GameState& s, int roleId) {
  auto home = buildings::HomeOf(s, roleId);
  if (!home) return HomeComfort::NoHome;
  return buildings::IsCrowded(s.tables, *home) ? HomeComfort::Crowded : HomeComfort::Roomy;
}

std::string JobTitle(const GameOccupation& row, const RoleBaseData& r, const LanguageText& text) {
  const int level = r.RoleProficiencyID;
  // The proficiency level indexes the row's titles from 0; a level outside the list gives an empty
  // title, leaving just the "zhiye" label.
  const std::string title =
      level >= 0 && level < static_cast<int>(row.OccupationName.size()) ? row.OccupationName[static_cast<size_t>(level)] : "";
  return text("zhiye") + title;
}

// A post in a family business names the post and its pay; other work the job title.
std::string WorkName(const GameState& s, const GameOccupation& row, const RoleBaseData& r, int income,
                     const LanguageText& text) {
  if (auto hose = buildings::GetRoleWorkUnit(s, r.RoleID)) {
    const int post = buildings::GetRoleIndexWork(s, hose->mUnitID, r.RoleID);
    // Without pay data for the post, the name falls back to the job title, as it does for someone
    // who works in no family building.
    if (const GameHoseGold* gold = buildings::GetPostGoldData(s.tables, *hose, post))
      return gold->Occp + ":<color=#338F1A>+$" + ShortMoneyText(income) + "/s</color>";
  }
  return JobTitle(row, r, text);
}

void ReadOccupation(const GameState& s, const RoleBaseData& r, int income, const LanguageText& text,
                    MemberInfoModel& m) {
  // Set ahead of the early returns, so an unemployed person still gets a proficiency number and
  // the "wugz" text.
  m.proficiency = r.RoleProficiency;
  m.occupation = OccupationText(s.tables, r.RoleOccupation, text);
  if (r.RoleOccupation == static_cast<int>(RoleOccupation::Unemployed)) return;
  m.hasOccupation = true;
  const GameOccupation* row = s.tables.GetGameOccupation(r.RoleOccupation);
  // An occupation the tables lack keeps hasOccupation true, but its name and work line stay empty.
  if (!row) return;
  m.workShown = r.RoleWork == 1;
  m.workName = m.workShown ? WorkName(s, *row, r, income, text) : text("zhiye") + text("wu");
}

}  // namespace

std::string PetText(int rolePet, const LanguageText& text) {
  switch (static_cast<RolePet>(rolePet)) {
    case RolePet::None:
      return text("wu");
    case RolePet::Dog:
      return text("xiaogou");
    case RolePet::Cat:
      return text("xioamao");
  }
  // Reached by a saved number that matches none of the cases.
  return "";
}

std::string OccupationText(const ConfigTables& tables, int roleOccupation, const LanguageText& text) {
  if (roleOccupation == static_cast<int>(RoleOccupation::Unemployed)) return text("wugz");
  const GameOccupation* row = tables.GetGameOccupation(roleOccupation);
  return row ? row->ProfessionName : "";
}

std::string LogTypeText(int logType, const LanguageText& text) {
  return logType == static_cast<int>(LogType::XueLi) ? text("xueli") : "";
}

bool ReadMemberInfo(const GameState& s, int roleId, const LanguageText& text, MemberInfoModel& m) {
  // Emptied first, so a failed read cannot leave another person's values behind.
  m = {};
  const RoleBaseData* r = s.save ? tree::FindPerson(roleId, s.save->roleTreeNode) : nullptr;
  if (!r) return false;
  m.person = {r->RoleID, r->Name, r->RoleSex, PlayerPrefsMgr::GetRolePhase(r->RoleYear), r->RoleIcon, r->RoleDead == 0};
  m.age = r->RoleYear;
  // The same sum feeds the income text, the loss flag and the pay shown beside a family post.
  const int income = r->RoleRewardMoney + r->RoleEconomy;
  m.income = IncomeText(income);
  m.incomeLoss = income < 0;
  // The view matches these rows to its nodes by position, so the order must stay intelligence,
  // charm, health, happiness. A stat exactly at its threshold still offers the boost.
  m.stats = {{
      {static_cast<int>(AdsAddStats::Intelligence), r->RoleIntelligence, GC::MaxIntelligence,
       r->RoleIntelligence <= GC::MinIntelligenceShowAdsBtn},
      {static_cast<int>(AdsAddStats::Charm), r->RoleCharm, GC::MaxCharm, r->RoleCharm <= GC::MinCharmShowAdsBtn},
      {static_cast<int>(AdsAddStats::Health), r->RoleHealth, GC::MaxHealth, r->RoleHealth <= GC::MinHealthShowAdsBtn},
      {static_cast<int>(AdsAddStats::Happy), r->RoleHappy, GC::MaxHappy, r->RoleHappy <= GC::MinHappyShowAdsBtn},
  }};
  m.home = HomeComfortOf(s, roleId);
  m.pet = PetText(r->RolePet, text);
  ReadOccupation(s, *r, income, text, m);
  m.log.reserve(r->roleLogData.size());
  // Walks the saved log from its end, so the last entry becomes the first row; null entries are
  // skipped.
  for (auto it = r->roleLogData.rbegin(); it != r->roleLogData.rend(); ++it)
    if (const auto& e = *it) m.log.push_back({e->LogTime, e->text1, e->text2});
  return true;
}

}  // namespace hl
