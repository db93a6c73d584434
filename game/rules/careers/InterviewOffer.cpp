/*
 * Builds the offer shown at a job interview from an occupation row, the member's stats and random
 * draws. Both entry points only choose the row and leave the rest to fillOffer, which rolls the
 * salary and the asked major and school and marks each requirement as met or not. The first offer
 * looks the row up by profession, a reroll by row ID, which is why the offer carries both numbers.
 */
#include "game/rules/careers/InterviewOffer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/rules/outcomes/ShortMoney.h"
#include "game/rules/outcomes/TextMarkers.h"

namespace hl {

namespace {

int cell(const StrList& list, size_t i) {
  return i < list.size() ? ConfigTables::ParseDecimal(list[i]).value_or(0) : 0;
}

// The post level's entry, the last one when the row has fewer levels.
const std::string& levelEntry(const StrList& list, size_t level) {
  // Static, because the function returns a reference and needs an empty string that outlives the
  // call.
  static const std::string none;
  if (list.empty()) return none;
  return list[std::min(level, list.size() - 1)];
}

// Overwrites every field of the offer, so a reroll leaves nothing of the previous one. The draws
// come in a fixed order, salary, then major, then school; changing it would change the offers a
// given random sequence produces.
void fillOffer(InterviewOffer& o, const GameOccupation& row, const RoleBaseData& member, const ConfigTables& cfg,
               eng::Random& rng, LanguageType lang) {
  auto text = [&](const char* key) { return cfg.GetLanguageStr(key, lang); };
  o.dincHy = row.ID;
  o._listHy = row.Profession;
  int P = member.RoleProficiency;
  // Each 20 points of proficiency is one level: 45 gives level 2, and a negative value counts as
  // level 0.
  size_t L = static_cast<size_t>(std::max(P, 0) / 20);
  // Only logged: levelEntry then falls back to the row's last post, and the offer is still made.
  if (L >= row.OccupationName.size() || L >= row.RoleProficiency.size())
    eng::logError("GameOccupation: ID " + std::to_string(row.ID) + " has no post of level " + std::to_string(L));
  o.professionLine = text("hangyezgz") + row.ProfessionName;
  o.postLine = text("zgzwork") + levelEntry(row.OccupationName, L);
  // A random base between the row's two money cells plus the fixed amount for the post level.
  o.WorkMoney = rng.range(cell(row.WorkingMoney, 0), cell(row.WorkingMoney, 1)) +
                ConfigTables::ParseDecimal(levelEntry(row.RoleProficiency, L)).value_or(0);
  o.salaryLine = FormatText(text("zgzgongzi"), ShortMoney(o.WorkMoney));
  o.requirementsHeading = text("zgzyaoqiu");
  // The level's lower edge, so proficiency 45 shows a requirement of 40.
  int needed = static_cast<int>(L) * 20;
  o.proficiency.met = P >= needed;
  o.proficiency.text = FormatText(text(o.proficiency.met ? "zgzshuliandublue" : "zgzshuliandured"), std::to_string(needed));

  if (row.SpecialtyID.empty() || cell(row.SpecialtyID, 0) == 0) {
    // No specialty asked: neither line is a requirement.
    o.college = {text("zgzdaxue"), true};
    o.specialty = {text("zgzzhuanye"), true};
    return;
  }
  // One position picks both the id that is compared and the name that is shown, so the two lists
  // must stay in step.
  size_t e = static_cast<size_t>(rng.range(0, static_cast<int>(row.SpecialtyID.size())));
  const std::string& major = e < row.SpecialtyName.size() ? row.SpecialtyName[e] : levelEntry(row.SpecialtyName, e);
  o.specialty.met = member.RoleEducational == cell(row.SpecialtyID, e);
  o.specialty.text = FormatText(text(o.specialty.met ? "zgzzhuanyeblue" : "zgzzhuanyered"), major);
  const GameSchool* college = cfg.GetSchoolIDConfig(4);
  int m = college ? rng.range(0, static_cast<int>(college->SchoolName.size())) : 0;
  std::string school = college && !college->SchoolName.empty() ? college->SchoolName[static_cast<size_t>(m)] : "";
  int C = member.RoleSchoolID.size() > 3 ? member.RoleSchoolID[3] : 0;
  // The member's school number counts from 1 and m from 0: with m = 2, number 3 or higher meets
  // the requirement, and 0 means no college.
  o.college.met = C != 0 && C >= m + 1;
  o.college.text = FormatText(text(o.college.met ? "zgzdaxueblue" : "zgzdaxuered"), school);
}

bool unlocked(const GameOccupation& row, const ConfigTables& cfg, int buildBaby) {
  if (row.AcheveID == 0) return true;
  const GameAcheve* a = cfg.GetAcheveConfig(row.AcheveID);
  // A row tied to an achievement that is not in the table stays locked.
  return a && buildBaby >= a->AcheveNum;
}

}  // namespace

std::string FormatText(std::string text, const std::string& arg) {
  ReplaceAll(text, "{0}", arg);
  return text;
}

InterviewOffer FirstInterviewOffer(const RoleBaseData& member, const ConfigTables& cfg, eng::Random& rng,
                                   LanguageType language) {
  // Returned as it is when the row is missing; dincHy is still 0, so the offer tests as false.
  InterviewOffer o;
  const GameOccupation* row = cfg.GetGameOccupation(member.RoleOccupation);
  if (!row) {
    eng::logError("找工作 职业配置空, occupation : " + std::to_string(member.RoleOccupation));
    return o;
  }
  fillOffer(o, *row, member, cfg, rng, language);
  return o;
}

void RerollInterviewOffer(InterviewOffer& offer, int reflushid, const RoleBaseData& member, const ConfigTables& cfg,
                          eng::Random& rng, int buildBaby, LanguageType language) {
  // Any reflushid other than 2 keeps this row, yet the salary and the requirements are drawn
  // again.
  int id = offer.dincHy;
  if (reflushid == 2) {
    int C = member.RoleSchoolID.size() > 3 ? member.RoleSchoolID[3] : 0;
    if (C < 1) {
      // Without a college the draw covers row IDs 1 to 8 and does not check for locks.
      id = rng.range(1, 9);
    } else {
      // Bounded: a table whose rows are all locked keeps the current offer
      // instead of drawing for ever.
      int rows = static_cast<int>(cfg.occuData.datas.size());
      for (int tries = 0; tries < 1000; ++tries) {
        // Assumes IDs run from 1 to the number of rows; an ID without a row just costs one try.
        int a = rng.range(1, rows + 1);
        const GameOccupation* r = cfg.GetGameOccupationID(a);
        if (r && unlocked(*r, cfg, buildBaby)) {
          id = a;
          break;
        }
      }
    }
  }
  const GameOccupation* row = cfg.GetGameOccupationID(id);
  if (!row) {
    eng::logError("找工作 职业配置空, id : " + std::to_string(id));
    // The previous offer stays whole, as nothing has been written to it yet.
    return;
  }
  fillOffer(offer, *row, member, cfg, rng, language);
}

}  // namespace hl
