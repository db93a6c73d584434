/*
 * Turns an event option into what the dialog shows, then into one of its two result lists.
 * InitEventOption works out the chance and money while the dialog is built; WorkIndexBtnOver takes
 * that chance back as btnLv when the option is resolved. Both ask GetBtnChance when a configured
 * value above 100 names a chance row. Reading the price and printing it share one slash scanner,
 * so both agree on what counts as an id. Draws come from the generator passed in, so their number
 * and order shape what later rules roll.
 */
#include "game/rules/events/OptionRoll.h"
#include "game/model/Saturate.h"

#include "engine/core/Log.h"
#include "game/model/EventIds.h"

namespace hl::rules {

namespace {

// Config lists may be shorter than the option index; a missing entry then reads as 0 or empty
// text.
template <class T>
T at(const std::vector<T>& v, size_t i, T fallback = {}) {
  return i < v.size() ? v[i] : fallback;
}

// The order of k must match the columns of a chance row's Stats and ChanceNumber.
int stat(const RoleBaseData& r, int k) {
  switch (k) {
    case 0:
      return r.RoleIntelligence;
    case 1:
      return r.RoleCharm;
    case 2:
      return r.RoleHealth;
    default:
      return r.RoleHappy;
  }
}

}  // namespace

bool CostsPerHead(const GameEvent& ev, size_t i) {
  using namespace event_id;
  if (static_cast<EventType>(ev.EventType) == EventType::EventAdsGold) return true;
  return (ev.ID == RetireOutside && i == 1) || (ev.ID == SharedInvestment && i == 0) ||
         (ev.ID == BabyBorn && i == 0) || (ev.ID == EarlyBirth && i == 0);
}

namespace {

// The next "/digits/" at or after `from`, as a regular expression would find
// it (leftmost first), without building one for every option shown.
struct SlashNumber {
  size_t pos = std::string::npos, len = 0;
};
// A slash that opens no number is passed over and the search goes on at the next slash: in
// "a/b/12/" the match starts at position 3 with length 4, both slashes included.
SlashNumber findSlashNumber(const std::string& text, size_t from = 0) {
  for (size_t at = text.find('/', from); at != std::string::npos; at = text.find('/', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end > at + 1 && end < text.size() && text[end] == '/') return {at, end + 1 - at};
  }
  return {};
}

// Real means the first element parses to a nonzero number. A leading minus is stripped for a
// second try, so "-5" counts, while "0", an empty list and plain words do not.
bool realList(const StrList& l) {
  if (l.empty()) return false;
  auto n = ConfigTables::ParseDecimal(l[0]);
  if (!n && !l[0].empty() && l[0][0] == '-') n = ConfigTables::ParseDecimal(l[0].substr(1));
  return n && *n != 0;
}

}  // namespace

int GetBtnChance(const GameEventChance& row, const RoleBaseData* first) {
  if (!first) return 0;
  const RoleBaseData& r = *first;
  // A positive Chance is the stat total that gives 100: stats adding up to 200 against 400 give
  // 50. The result is not capped here; InitEventOption caps what it shows.
  if (row.Chance > 0) {
    float s = static_cast<float>(r.RoleCharm + r.RoleHappy + r.RoleHealth + r.RoleIntelligence);
    return static_cast<int>(s / static_cast<float>(row.Chance) * 100.0f);
  }
  for (int k = 0; k < 4; ++k) {
    // Only the first stat flagged 1 counts. With Operation 1 it is divided in whole numbers, so 75
    // with a divisor of 2 gives 37, and a divisor below 1 leaves it unchanged.
    if (at(row.Stats, static_cast<size_t>(k)) != 1) continue;
    const int v = stat(r, k);
    const int n = at(row.ChanceNumber, static_cast<size_t>(k));
    if (row.Operation == 1) return n < 1 ? v : v / n;
    return k <= 1 && n == 0 && v >= 100 ? 100 : v;
  }
  return 0;
}

int GetEventOptionsIndexGold(const GameEvent* ev, size_t i, const ConfigTables& cfg, eng::Random& rng) {
  if (!ev) {
    eng::logError("GameEvent Config Error!");
    return 0;
  }
  const std::string text = at(ev->EventOptions, i);
  const SlashNumber m = findSlashNumber(text);
  if (m.pos == std::string::npos) {
    eng::logError("没有找到匹配的数字。");
    return 0;
  }
  // The loader refuses ids beyond an int; should one reach here, it is no row rather than an exception.
  const int id = ConfigTables::ParseDecimal(text.substr(m.pos + 1, m.len - 2)).value_or(0);
  const GameEventCost* row = cfg.GetEventCostGoldConfig(id);
  if (!row || row->Section.size() < 2) {
    eng::logError("GameEventCost 配置表异常，id ：" + std::to_string(id));
    return 0;
  }
  // Each call draws anew, so the amount must be kept from the build and handed to the tap, or the
  // player would pay a different price than shown.
  return rng.range(row->Section[0], row->Section[1]);
}

OptionView InitEventOption(const GameEvent& ev, size_t i, const ConfigTables& cfg, const RoleBaseData* first,
                           int living, eng::Random& rng, MessageLog& log) {
  OptionView o;
  o.showAds = at(ev.BAds, i) >= 1;
  const int shown = at(ev.EventChance, i);
  if (shown >= 1) {
    int chance = shown;
    if (shown > 100) {
      const GameEventChance* row = cfg.GetEventChanceID(shown);
      if (!row) {
        eng::logError("Load GameEventChance error, id : " + std::to_string(shown));
        o.chanceRowMissing = true;
        // Leaves before the money step, so no amount is drawn for this option.
        return o;
      }
      chance = GetBtnChance(*row, first);
    }
    o.showChance = true;
    o.btnLv = std::min(chance, 100);
    log.Add("面板显示概率");
  }
  if (at(ev.EventOptions, i).find('/') != std::string::npos) {
    o.hasMoney = true;
    o.coseGold = GetEventOptionsIndexGold(&ev, i, cfg, rng);
    // Multiplied as long long and then saturated to int: -500 with 4 living gives -2000.
    if (CostsPerHead(ev, i)) o.coseGold = SatInt(static_cast<long long>(o.coseGold) * living);
  }
  return o;
}

std::string OptionMoneyText(const std::string& text, int coseGold, std::string (*money)(long long)) {
  std::string tag;
  // Widened before negating, since the lowest int has no positive int counterpart. An amount of 0
  // leaves the tag empty, which simply removes the id from the text.
  if (coseGold < 0) tag = "<color=#D71100> -$" + money(-static_cast<long long>(coseGold)) + "</color>";
  if (coseGold > 0) tag = "<color=#07911C> +$" + money(coseGold) + "</color>";
  std::string out;
  size_t from = 0;
  for (SlashNumber m = findSlashNumber(text); m.pos != std::string::npos; m = findSlashNumber(text, from)) {
    out.append(text, from, m.pos - from);
    out += tag;
    from = m.pos + m.len;
  }
  out.append(text, from, std::string::npos);
  return out;
}

RollResult WorkIndexBtnOver(const GameEvent& ev, size_t i, int btnLv, const ConfigTables& cfg,
                            const RoleBaseData* first, eng::Random& rng, MessageLog& log) {
  if (i > 3) return {};
  int p = btnLv;
  // No chance came from the dialog, so the event's own Chance column decides: 1 to 100 as written,
  // above 100 as a row id.
  if (p == 0) {
    const int c = at(ev.Chance, i);
    if (c >= 1 && c <= 100) {
      p = c;
    } else if (c > 100) {
      const GameEventChance* row = cfg.GetEventChanceID(c);
      p = row ? GetBtnChance(*row, first) : 0;
    }
  }
  // Options 0 to 3 own the list pairs 1-2, 3-4, 5-6 and 7-8.
  const int firstNo = static_cast<int>(i) * 2 + 1;
  const StrList& a = ev.ResultIndex(firstNo);
  const StrList& b = ev.ResultIndex(firstNo + 1);
  // Without two real lists no number is drawn and the first list is returned as it is, even when
  // empty.
  if (realList(a) && realList(b)) {
    int r = rng.range(1, 100);
    log.Add("事件选项" + std::to_string(i + 1) + "随机数: " + std::to_string(r) + " ,成功率：" +
                  std::to_string(p));
    // A roll equal to the chance still succeeds: at 30, a roll of 30 takes the first list and 31
    // the second.
    if (p < r) return {firstNo + 1, &b};
  }
  return {firstNo, &a};
}

}  // namespace hl::rules
