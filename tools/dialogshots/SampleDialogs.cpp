/*
 * Builds a list of named dialog samples, each pairing a name with a function that fills a model
 * with fixed content and opens it. Building the list opens nothing; a dialog appears when the
 * caller runs the entry's open function, so the game has to be running by then. Most entries hand
 * their own model to a Show function, while the loan repaid, achievements and ad entries pass none
 * and lean on what the game itself holds. The name ends up in the screenshot's file name, so it
 * must be unique in the list and valid as part of a path.
 */
#include "tools/dialogshots/SampleDialogs.h"

#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/achievements/AchSystem.h"
#include "game/ui/careers/WorkInterViewTip.h"
#include "game/ui/careers/WorkTuiXiuTip.h"
#include "game/ui/events/WorkJiLieTip.h"
#include "game/ui/events/WorkResultTip.h"
#include "game/ui/services/LocalAdService.h"
#include "game/scene/services/AdsSDK.h"

namespace shots {

using namespace hl;

namespace {
// These heads are filled by position, so a field added or moved in HeadModel changes what each
// value sets. They have static storage, which lets the lambdas below use them without capturing
// anything.
const HeadModel kWife{10000001, "Alexandrina Montgomery", 1, 3, 2, true};
const HeadModel kHusband{10000002, "王大锤", 0, 3, 3, true};
const HeadModel kBaby{10000003, "", 0, 0, 1, true};
const HeadModel kGrandpa{10000004, "Bartholomew", 0, 4, 1, false};

// Returns the first n entries of a fixed list of five, so n has to lie between 0 and 5. The
// selections are cumulative: 2 gives the shop and the wait, and 3 adds the choice with the ad.
EventDialogModel Options(int n) {
  EventDialogModel m;
  m.title = "开一家小店 / A Shop of Our Own";
  m.text = "xx 和 po 商量了很久：要不要把积蓄拿出来开一家小店？xx and po talked late into the night about "
           "putting their savings into a little shop on the corner of the market street.";
  m.participants = {kWife, kHusband};
  // The order decides which looks the smaller dialogs show. An entry moved past the second place
  // drops out of the two-option shot. The last flag is true just for the entry whose label offers
  // an ad.
  const EventOptionModel all[] = {
      {"开店，全力以赴 / Open the shop and give it everything we have", 65, 12000, false},
      {"再等等 / Wait a little", -1, 0, false},
      {"看广告，听听专家的意见 / Watch an ad for an expert's advice", 100, 0, true},
      {"让 po 去决定 / Let po decide", 40, 500, false},
      {"去问问父母 / Ask the parents", 80, 0, false},
  };
  for (int i = 0; i < n; ++i) m.options.push_back(all[i]);
  return m;
}
}  // namespace

std::vector<Shot> SampleShots() {
  std::vector<Shot> shots;
  // The lambda copies n because it runs long after the loop has ended; a reference would dangle.
  // The four names run from event_2_options to event_5_options.
  for (int n : {2, 3, 4, 5})
    shots.push_back({"event_" + std::to_string(n) + "_options", [n] { ShowEventDialog(Options(n)); }});
  shots.push_back({"event_promotion", [] {
                     EventDialogModel m;
                     m.form = EventDialogForm::Promotion;
                     m.title = "升职 / Promotion";
                     m.text = "xx 工作出色，被提拔了！xx has been promoted for excellent work.";
                     m.participants = {kWife};
                     m.options = {{"太好了 / Wonderful", -1, 0, false}};
                     m.promotion = {"初级医生 Junior Doctor", "主治医生 Attending Physician", 5400, 1200, 47};
                     ShowEventDialog(m);
                   }});
  shots.push_back({"event_crowded_home", [] {
                     EventDialogModel m;
                     m.form = EventDialogForm::CrowdedHome;
                     m.title = "住处拥挤 / A Crowded Home";
                     m.text = "家里住不下这么多人了，大家都不太开心。The house is too small for everyone and nobody "
                              "is happy about it.";
                     m.options = {{"以后再说 / Later", -1, 0, false}, {"去看看住宅 / See the homes", -1, 0, false}};
                     ShowEventDialog(m);
                   }});
  shots.push_back({"event_game_over", [] {
                     EventDialogModel m;
                     m.form = EventDialogForm::GameOver;
                     m.title = "家族的终点 / The End of the Family";
                     m.text = "家族的最后一位成员离开了人世。The last member of the family has passed away. A new "
                              "family can begin.";
                     m.options = {{"开始新的家族 / Start a new family", -1, 0, false}};
                     ShowEventDialog(m);
                   }});
  shots.push_back({"result_rows", [] {
                     ResultDialogModel m;
                     m.title = "双胞胎！/ Twins!";
                     m.text = "xx 和 po 迎来了一对双胞胎。xx and po welcomed twins into the family.";
                     // The same baby model goes in twice, so the twins are two identical heads
                     // beside their parents.
                     m.heads = {kWife, kHusband, kBaby, kBaby};
                     // Adds three rows for each parent, six in all, with the wife's three first.
                     // The last flag is set on one row only, the wife's third.
                     for (int person = 0; person < 2; ++person) {
                       const HeadModel& p = person == 0 ? kWife : kHusband;
                       m.rows.push_back({4, 90, 10, true, true, p, false});
                       m.rows.push_back({3, 40, -8, true, false, p, false});
                       m.rows.push_back({2, 150, 5, true, false, p, person == 0});
                     }
                     // The result model takes its money line as finished text, sign, unit and
                     // colour tag included, so the sample has to spell out all of them.
                     m.moneyLine = "<color=#D71100>-$2.5K</color>";
                     ShowResultDialog(m);
                   }});
  shots.push_back({"result_income", [] {
                     ResultDialogModel m;
                     m.title = "找到工作 / A New Job";
                     m.text = "xx 找到了一份新工作。xx found a new job.";
                     m.heads = {kWife};
                     m.rows = {{1, 100, 5, false, false, kWife, false}, {4, 40, -3, false, false, kWife, false}};
                     m.moneyLine = "<color=#07911C>+$5.4K/s(+$1.2K/s)</color>";
                     // Set for the one result sample whose money line is a rate per second; the
                     // others show a single sum and leave the flag at its default.
                     m.incomeLine = true;
                     ShowResultDialog(m);
                   }});
  shots.push_back({"result_money", [] {
                     ResultDialogModel m;
                     // Picks a panel other than the model's default, which the two result samples
                     // above keep.
                     m.panel = 3;
                     m.title = "贷款 / A Loan";
                     m.text = "银行批准了 xx 的贷款。The bank approved xx's loan.";
                     m.heads = {kHusband};
                     m.moneyLine = "<color=#07911C>+$50K</color>";
                     ShowResultDialog(m);
                   }});
  shots.push_back({"result_loan_repaid", [] { ShowLoanRepaidDialog(); }});
  shots.push_back({"result_love", [] {
                     ResultDialogModel m;
                     m.panel = 5;
                     m.title = "全家旅行 / A Family Trip";
                     m.text = "全家一起去海边度假。The whole family spent a week by the sea.";
                     // One negative gain among the positive ones puts both signs in the same
                     // picture.
                     m.gains = {{1, 5}, {4, 10}, {3, -2}};
                     m.moneyLine = "<color=#07911C>+$3K</color>";
                     ShowResultDialog(m);
                   }});
  shots.push_back({"interview", [] {
                     InterviewModel m;
                     m.title = "求职面试 / Job Interview";
                     m.text = "xx 收到了一家医院的面试邀请。xx was invited to an interview at the city hospital.";
                     m.member = kWife;
                     m.offer.dincHy = 3;
                     m.offer.professionLine = "行业 Industry: 医疗 Medicine";
                     m.offer.postLine = "职位 Post: 主治医生 Attending Physician";
                     m.offer.salaryLine = "薪资 Salary: $5.4K/s";
                     m.offer.requirementsHeading = "要求 Requirements";
                     // In these three requirements the flag and the colour tag go together: true
                     // with blue, false with red. The colour is part of the text, so change both
                     // when a requirement should switch from met to unmet.
                     m.offer.proficiency = {"<color=#2E6FD8>熟练度 Proficiency 40</color>", true};
                     m.offer.specialty = {"<color=#D71100>专业 Major: 临床医学 Clinical Medicine</color>", false};
                     m.offer.college = {"<color=#2E6FD8>院校 College: 重点大学 Top University</color>", true};
                     m.options = {{"参加面试 / Go to the interview", 72, 0, false},
                                  {"放弃 / Decline", -1, 0, false},
                                  {"看广告换一份工作 / Watch an ad for another offer", -1, 0, true}};
                     ShowInterviewDialog(m);
                   }});
  shots.push_back({"notice_death", [] {
                     NoticeModel m;
                     m.title = "人生告别 / Farewell";
                     m.text = "xx 在睡梦中安详地离开了，享年 86 岁。xx passed away peacefully at 86, surrounded by "
                              "family.";
                     m.heads = {kGrandpa};
                     m.statType = 4;
                     m.statChange = -10;
                     // Unlike the result dialogs, a notice gets its money as a signed number and
                     // not as prepared text.
                     m.money = -1500;
                     ShowNotice(m);
                   }});
  shots.push_back({"notice_end", [] {
                     NoticeModel m;
                     m.panel = 2;
                     m.title = "小狗走了 / The Dog Is Gone";
                     m.text = "陪伴 xx 多年的小狗走了。The dog that kept xx company for so many years has died.";
                     m.heads = {kWife};
                     ShowNotice(m);
                   }});
  shots.push_back({"achievements", [] {
                     // The shipped table against four children born: some reached, some not.
                     PlayerPrefsMgr::Instance().roleSaveAcheve->BuildBaby = 4;
                     AchSystem::Instance().Show();
                   }});
  // Both callbacks are empty, so no reward or follow-up dialog comes from this sample, whichever
  // of them is called.
  shots.push_back({"ad_rewarded", [] { AdsSDK::Instance().ShowReward([] {}, [] {}); }});
  return shots;
}

}  // namespace shots
