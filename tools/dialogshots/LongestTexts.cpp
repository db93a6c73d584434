/*
 * Searches the loaded tables for the longest texts of each dialog kind and builds a filled-in
 * dialog model around them. Longest does the choosing with a measure that fits the dialog, such as
 * title plus text plus options. Each model is captured by value in its shot, so the tables are
 * read while the list is built and the dialog opens when the shot runs. A kind with no matching
 * row adds no shot.
 */
#include "tools/dialogshots/LongestTexts.h"

#include <algorithm>

#include "game/model/GameConfigSetting.h"
#include "game/rules/careers/InterviewOffer.h"
#include "game/rules/events/OptionRoll.h"
#include "game/rules/outcomes/ShortMoney.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/careers/WorkInterViewTip.h"
#include "game/ui/careers/WorkTuiXiuTip.h"
#include "game/ui/events/WorkJiLieTip.h"
#include "game/ui/events/WorkResultTip.h"

namespace shots {

using namespace hl;

namespace {

// Long names in every script, so a filled-in marker is as wide as it gets.
const HeadModel kFirst{10000001, "Alexandrina Montgomery", 1, 3, 2, true};
const HeadModel kSecond{10000002, "Bartholomew Whitfield", 0, 3, 3, true};
const HeadModel kThird{10000003, "Wilhelmina", 0, 1, 1, true};

// Characters on screen (UTF-8 code points), the measure within one language.
size_t Length(const std::string& s) {
  // Continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes in UTF-8, counts
  // as one. The mask also works where char is signed.
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Adds up everything the dialog shows from the row, since a long text and long buttons compete for
// the same panel. Markers are counted as written, before they are filled in.
size_t EventLength(const GameEvent& e) {
  size_t n = Length(e.Title) + Length(e.EventText);
  for (const auto& o : e.EventOptions) n += Length(o);
  return n;
}

std::vector<EventOptionModel> OptionsOf(const GameEvent& e) {
  std::vector<EventOptionModel> out;
  for (size_t i = 0; i < e.EventOptions.size(); ++i) {
    // A slash in the option text is taken as the sign of a money marker; options without one get a
    // price of 0.
    const bool costs = e.EventOptions[i].find('/') != std::string::npos;
    // A dear option with its chance pill: the widest a button gets.
    out.push_back({rules::OptionMoneyText(e.EventOptions[i], costs ? -12345 : 0, &ShortMoney), 65, costs ? 12345 : 0,
                   i < e.BAds.size() && e.BAds[i] != 0});
  }
  return out;
}

// Returns a pointer into `rows`, so the vector must outlive its use, and null when it is empty. On
// a tie the first row stays.
template <class T, class Measure>
const T* Longest(const std::vector<T>& rows, Measure measure) {
  const T* best = nullptr;
  for (const T& r : rows)
    if (!best || measure(r) > measure(*best)) best = &r;
  return best;
}

// Cell 1 of a result holds its text; results with fewer than two cells are passed over. An event
// without any result text gives an empty string, which measures 0.
std::string LongestResultText(const GameEvent& e) {
  std::string best;
  for (int ri = 1; ri <= 8; ++ri) {
    const StrList& l = e.ResultIndex(ri);
    if (l.size() > 1 && Length(l[1]) > Length(best)) best = l[1];
  }
  return best;
}

}  // namespace

std::vector<Shot> LongestTextShots() {
  const ConfigTables& t = LoadGameCfg::Instance();
  const auto& events = t.gameEvent.datas;
  std::vector<Shot> shots;
  // One shot per number of options, because the buttons take room from the text: the longest event
  // with 2 options may fit where a shorter one with 5 does not.
  for (size_t n : {2u, 3u, 4u, 5u}) {
    std::vector<GameEvent> withN;
    for (const GameEvent& e : events)
      if (e.EventOptions.size() == n) withN.push_back(e);
    // `e` points into `withN`, which ends with this round of the loop. The model copies the
    // strings it needs, and the shot copies the model.
    if (const GameEvent* e = Longest(withN, EventLength)) {
      EventDialogModel m;
      m.title = e->Title;
      m.text = e->EventText;
      m.participants = {kFirst, kSecond, kThird};
      m.options = OptionsOf(*e);
      shots.push_back({"longest_event_" + std::to_string(n) + "_options", [m] { ShowEventDialog(m); }});
    }
  }
  // Measured by title alone, as the event with the longest title need not be the longest overall
  // and would be missed above.
  if (const GameEvent* e = Longest(events, [](const GameEvent& x) { return Length(x.Title); })) {
    EventDialogModel m;
    m.title = e->Title;
    m.text = e->EventText;
    m.participants = {kFirst, kSecond};
    m.options = OptionsOf(*e);
    shots.push_back({"longest_title", [m] { ShowEventDialog(m); }});
  }
  if (const GameEvent* e = Longest(events, [](const GameEvent& x) { return Length(LongestResultText(x)); })) {
    ResultDialogModel m;
    m.title = e->Title;
    m.text = LongestResultText(*e);
    m.heads = {kFirst, kSecond, kThird};
    // Two rows for each of two heads, four in all, with a gain and a loss for each. The last flag
    // is true in one of them, the first head's loss.
    for (const HeadModel& p : {kFirst, kSecond}) {
      m.rows.push_back({4, 90, 10, true, true, p, false});
      m.rows.push_back({3, 40, -8, true, false, p, p.roleId == kFirst.roleId});
    }
    m.moneyLine = "<color=#D71100>-$12.3K</color>";
    shots.push_back({"longest_result", [m] { ShowResultDialog(m); }});
  }
  // The notices tell of a death or of the family's end.
  std::vector<GameEvent> noticed;
  // The matching rows are copied into a list of their own, so Longest can't pick an event that is
  // not shown as a notice. The list lives to the end of the function, which keeps the pointer
  // below valid.
  for (const GameEvent& e : events)
    if (e.EventType == int(EventType::EventOldYearDead) || e.EventType == int(EventType::EventGameOver) ||
        e.ID == GameConfigSetting::OldROleDeadEventID)
      noticed.push_back(e);
  if (const GameEvent* e = Longest(noticed, [](const GameEvent& x) { return Length(x.EventText); })) {
    NoticeModel m;
    m.title = e->Title;
    m.text = e->EventText;
    m.heads = {kFirst};
    m.statType = 4;
    m.statChange = -10;
    m.money = -1500;
    shots.push_back({"longest_notice", [m] { ShowNotice(m); }});
  }
  const auto& love = t.gameLoveEvent.datas;
  // Title and result are weighed together because both stand in the same dialog.
  if (const GameLoveEvent* l = Longest(love, [](const GameLoveEvent& x) { return Length(x.Title) + Length(x.EventResult); })) {
    ResultDialogModel m;
    m.panel = 5;
    m.title = l->Title;
    m.text = l->EventResult;
    m.gains = {{1, 5}, {2, 5}, {3, 5}, {4, 10}};
    m.moneyLine = "<color=#07911C>+$3.5K</color>";
    shots.push_back({"longest_love_result", [m] { ShowResultDialog(m); }});
  }
  const auto& jobs = t.occuData.datas;
  auto longestPost = [](const GameOccupation& o) {
    size_t best = 0;
    for (const auto& p : o.OccupationName) best = std::max(best, Length(p));
    return best;
  };
  // The profession and its longest post are measured as a sum, so both lines come from one job
  // row. A name of 10 with a post of 12 beats a name of 15 with a post of 5.
  const GameOccupation* job = Longest(jobs, [&](const GameOccupation& o) { return Length(o.ProfessionName) + longestPost(o); });
  // The longest major is sought apart from the job and may belong to another row; the aim is
  // width, not a plausible offer.
  const GameOccupation* major = Longest(jobs, [](const GameOccupation& o) {
    size_t best = 0;
    for (const auto& s : o.SpecialtyName) best = std::max(best, Length(s));
    return best;
  });
  const GameEvent* interview = t.GetEventTypeToConfig(EventType::EventFindWork, 10081);
  // The post is read through max_element, which returns the end for an empty list, so a job
  // without posts must not get past this test.
  if (job && major && interview && !job->OccupationName.empty()) {
    std::string post = *std::max_element(job->OccupationName.begin(), job->OccupationName.end(),
                                         [](const std::string& a, const std::string& b) { return Length(a) < Length(b); });
    std::string field = *std::max_element(major->SpecialtyName.begin(), major->SpecialtyName.end(),
                                          [](const std::string& a, const std::string& b) { return Length(a) < Length(b); });
    // A missing college row, or one without names, gives an empty school name instead of dropping
    // the shot.
    const GameSchool* college = t.GetSchoolIDConfig(4);
    std::string school = college && !college->SchoolName.empty()
                             ? *std::max_element(college->SchoolName.begin(), college->SchoolName.end(),
                                                 [](const std::string& a, const std::string& b) { return Length(a) < Length(b); })
                             : "";
    // The labels come in the game's current language, so they match the table texts they are
    // joined to.
    const LanguageType lang = GameMgr::Instance().languageType;
    auto text = [&](const char* key) { return t.GetLanguageStr(key, lang); };
    InterviewModel m;
    m.title = interview->Title;
    m.text = interview->EventText;
    m.member = kFirst;
    m.offer.dincHy = 3;
    m.offer.professionLine = text("hangyezgz") + job->ProfessionName;
    m.offer.postLine = text("zgzwork") + post;
    m.offer.salaryLine = FormatText(text("zgzgongzi"), ShortMoney(5400));
    m.offer.requirementsHeading = text("zgzyaoqiu");
    // The flag goes with the colour in the key: true for the two blue texts, false for the red
    // one. Both looks are thus seen in one shot.
    m.offer.proficiency = {FormatText(text("zgzshuliandublue"), "100"), true};
    m.offer.specialty = {FormatText(text("zgzzhuanyered"), field), false};
    m.offer.college = {FormatText(text("zgzdaxueblue"), school), true};
    m.options = OptionsOf(*interview);
    shots.push_back({"longest_interview", [m] { ShowInterviewDialog(m); }});
    // The promotion reuses the longest post found for the interview, which is why it is built
    // inside this block.
    EventDialogModel p;
    p.form = EventDialogForm::Promotion;
    // Without this event the dialog still opens, with empty title and text and no options, since
    // the promotion lines don't depend on it.
    const GameEvent* promotion = t.GetEventTypeToConfig(EventType::EventPromotion, 10138);
    p.title = promotion ? promotion->Title : "";
    p.text = promotion ? promotion->EventText : "";
    p.participants = {kFirst};
    p.options = promotion ? OptionsOf(*promotion) : std::vector<EventOptionModel>{};
    // The same post is given twice, so both places it fills are as wide as they get.
    p.promotion = {post, post, 5400, 1200, 47};
    shots.push_back({"longest_promotion", [p] { ShowEventDialog(p); }});
  }
  return shots;
}

}  // namespace shots
