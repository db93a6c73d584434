#include "game/rules/careers/Promotion.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"

namespace hl {

namespace {

// A level past the row's last entry keeps the last one, so the top post stays named.
const std::string& entry(const StrList& list, int level) {
  static const std::string none;
  if (list.empty() || level < 0) return none;
  return list[std::min(static_cast<size_t>(level), list.size() - 1)];
}

}  // namespace

PromotionRaise PromotionOf(const RoleBaseData& member, const ConfigTables& cfg) {
  PromotionRaise p;
  p.proficiency = member.RoleProficiency;
  p.economy = member.RoleEconomy;
  const GameOccupation* row = cfg.GetGameOccupation(member.RoleOccupation);
  if (!row) {
    eng::logError("升职职业配置丢失:" + std::to_string(member.RoleOccupation));
    return p;
  }
  const int level = std::max(member.RoleProficiency, 0) / 20;
  if (static_cast<size_t>(level) >= row->ProficiencyMoney.size())
    eng::logError("GameOccupation: ID " + std::to_string(row->ID) + " has no raise of level " +
                  std::to_string(level));
  p.raise = static_cast<size_t>(level) < row->ProficiencyMoney.size()
                ? ConfigTables::ParseDecimal(row->ProficiencyMoney[static_cast<size_t>(level)]).value_or(0)
                : 0;
  // Level 0 has no lower post: the old name is the new one.
  p.oldOccupation = entry(row->OccupationName, std::max(level - 1, 0));
  p.newOccupation = entry(row->OccupationName, level);
  p.economy = static_cast<int>(
      std::clamp<long long>(static_cast<long long>(member.RoleEconomy) + p.raise, INT_MIN, INT_MAX));
  return p;
}

PromotionRaise ApplyPromotion(RoleBaseData& member, const ConfigTables& cfg) {
  PromotionRaise p = PromotionOf(member, cfg);
  member.RoleEconomy = p.economy;
  return p;
}

}  // namespace hl
