// The job interview and the death and end notices as drawn from their models.
#include <gtest/gtest.h>

#include "game/ui/main/MainSystem.h"
#include "game/ui/careers/WorkInterViewTip.h"
#include "game/ui/careers/WorkTuiXiuTip.h"
#include "tests/ui/DialogFixture.h"

namespace hl::test {
namespace {

// Each test builds a model, hands it to ShowInterviewDialog or ShowNotice, steps the fixture so
// the dialog can settle, and then reads labels, active flags and drawn rectangles by node path.
// Both prefixes end in a slash, so child names are appended directly. Interview() supplies the
// sample offer, and a test that needs a callback adds it to its own copy before showing it.
// Callbacks capture locals of the test by reference.
const char* const kInterview = "uiWorkInterViewTip/roleback/uiPanel/";
const char* const kNotice = "uiWorkTuiXiuTip/roleback/";
// This name is what the marker "xx" turns into in the expected labels, so changing it changes
// those expectations too.
const HeadModel kMing{1, "小明", 0, 3, 1, true};

// The sample deliberately mixes two met requirements with one unmet, so both the Ok and the No
// marks are covered.
InterviewModel Interview() {
  InterviewModel m;
  m.title = "求职面试";
  m.text = "xx 收到了面试邀请。";
  m.member = kMing;
  m.offer.dincHy = 3;
  m.offer.professionLine = "行业：医疗";
  m.offer.postLine = "职位：医生";
  m.offer.salaryLine = "薪资：$5.4K/s";
  m.offer.requirementsHeading = "要求";
  m.offer.proficiency = {"<color=#2E6FD8>熟练度达到 40</color>", true};
  m.offer.specialty = {"<color=#D71100>专业：临床医学</color>", false};
  m.offer.college = {"<color=#2E6FD8>院校：重点大学及以上</color>", true};
  // Order matters: the buttons are named option1 to option3, but onOption receives 0 to 2. Only
  // the last entry sets its final flag, and it is the one that can be tapped repeatedly.
  m.options = {{"参加面试", 72, 0, false}, {"放弃", -1, 0, false}, {"看广告换一份", -1, 0, true}};
  return m;
}

class CareersDialogsTest : public DialogFixture {};

TEST_F(CareersDialogsTest, TheOfferShowsItsSalaryAndColoursEachRequirement) {
  ASSERT_TRUE(ShowInterviewDialog(Interview()));
  step(20);
  EXPECT_EQ(label(std::string(kInterview) + "uieventTextRoot/uieventText"), "小明 收到了面试邀请。");
  EXPECT_EQ(label(std::string(kInterview) + "uiMoneyRoot/uiMoney"), "薪资：$5.4K/s");
  struct Case {
    const char* line;
    std::string text;
    bool met;
  };
  const Case cases[] = {
      {"uiShulian", "<color=#2E6FD8>熟练度达到 40</color>", true},
      {"uiZhuanye", "<color=#D71100>专业：临床医学</color>", false},
      {"uiDaxue", "<color=#2E6FD8>院校：重点大学及以上</color>", true},
  };
  for (const Case& c : cases) {
    // For "uiShulian" this ends in "uiShulianRoot/uiShulian", so adding "Ok" or "No" names the two
    // marks beside the label.
    const std::string root = std::string(kInterview) + c.line + "Root/" + c.line;
    EXPECT_EQ(label(root), c.text) << c.line;
    EXPECT_EQ(active(root + "Ok"), c.met) << c.line;
    // Checked as well as the Ok mark, so a line showing both marks or neither fails.
    EXPECT_EQ(active(root + "No"), !c.met) << c.line;
  }
  const eng::Rect card = drawnRect("uiWorkInterViewTip/roleback/uiPanel");
  EXPECT_TRUE(textOutside("uiWorkInterViewTip/roleback/uiPanel", card).empty());
}

TEST_F(CareersDialogsTest, AnAdvertisementReRollKeepsTheButtonsAndAnAnswerComesOnce) {
  std::vector<int> taps;
  InterviewModel m = Interview();
  m.onOption = [&](int i) { taps.push_back(i); };
  ShowInterviewDialog(m);
  step(20);
  const std::string buttons = std::string(kInterview) + "uiBtnRoot/";
  EXPECT_TRUE(tap(buttons + "option3"));
  // Starting from a copy keeps the salary and the other requirements. The specialty goes from
  // unmet to met, so the mark has to change along with the text.
  InterviewOffer other = m.offer;
  other.postLine = "职位：护士";
  other.specialty = {"<color=#2E6FD8>专业：不限</color>", true};
  EXPECT_TRUE(RefreshInterviewOffer(other));
  EXPECT_EQ(label(std::string(kInterview) + "uiWorkRoot/uiWork"), "职位：护士");
  EXPECT_EQ(label(std::string(kInterview) + "uiZhuanyeRoot/uiZhuanye"), "<color=#2E6FD8>专业：不限</color>");
  EXPECT_TRUE(active(std::string(kInterview) + "uiZhuanyeRoot/uiZhuanyeOk"));
  EXPECT_TRUE(tap(buttons + "option3"));  // another advertisement may follow
  EXPECT_TRUE(tap(buttons + "option1"));
  // The result of the tap is not checked; an answer that got through would add a 1 to taps and
  // fail the comparison below.
  tap(buttons + "option2");
  EXPECT_EQ(taps, (std::vector<int>{2, 2, 0}));
}

TEST_F(CareersDialogsTest, TheDeathNoticeShowsItsStatAndMoneyLinesOnlyWhenThereIsOne) {
  struct Case {
    const char* name;
    int statType, statChange;
    long long money;
    std::string statText, moneyText;
  };
  // An empty expected text also means that the line must be hidden. For -1500 the sign stands
  // before the dollar and the formatter gets the positive 1500, while the stat text has a space
  // after its sign and no colour.
  const Case cases[] = {
      {"a loss and a stat", 3, -10, -1500, "- 10",
       "<color=#D71100>-$" + MainSystem::GetCurrentAllIncomeToString(1500) + "</color>"},
      {"nothing after it", 0, 0, 0, "", ""},
      {"an inheritance", 1, 5, 2000, "+ 5", "<color=#07911C>$" + MainSystem::GetCurrentAllIncomeToString(2000) + "</color>"},
  };
  const std::string panel = std::string(kNotice) + "uiPanel1/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoticeModel m;
    m.title = "人生告别";
    m.text = "xx 离开了。";
    m.heads = {{1, "老王", 0, 4, 1, false}};
    m.statType = c.statType;
    m.statChange = c.statChange;
    m.money = c.money;
    ASSERT_TRUE(ShowNotice(m));
    step(10);
    EXPECT_EQ(label(panel + "uieventText1Root/uieventText1"), "老王 离开了。");
    EXPECT_EQ(active(panel + "uiStatsRoot"), !c.statText.empty());
    EXPECT_EQ(active(panel + "uiGoldRoot1"), !c.moneyText.empty());
    if (!c.statText.empty()) {
      EXPECT_EQ(label(panel + "uiStatsRoot/uiStatsTxt"), c.statText);
    }
    if (!c.moneyText.empty()) {
      EXPECT_EQ(label(panel + "uiGoldRoot1/uiGoldTxt1"), c.moneyText);
    }
    // The model leaves panel at its default, which has to select uiPanel1 alone.
    EXPECT_FALSE(active(std::string(kNotice) + "uiPanel2"));
    // Hides the notice directly, without confirming it, so the next case starts from a closed
    // dialog.
    node("uiWorkTuiXiuTip")->setActive(false);
  }
}

TEST_F(CareersDialogsTest, TheEndNoticeConfirmsOnce) {
  int confirmed = 0;
  NoticeModel m;
  // Panel 2 has its own nodes, whose names end in 2, including the head list and the confirm
  // button.
  m.panel = 2;
  m.title = "小狗走了";
  m.text = "陪伴 xx 的小狗走了。";
  m.heads = {kMing};
  m.onConfirm = [&] { ++confirmed; };
  ShowNotice(m);
  step(10);
  EXPECT_TRUE(drawn(std::string(kNotice) + "uiPanel2/uiscrollCenter2/head1"));
  EXPECT_TRUE(tap(std::string(kNotice) + "uiPanel2/btnDeadSure2"));
  // A second tap right after the first may find the button or not; only the count of one matters.
  tap(std::string(kNotice) + "uiPanel2/btnDeadSure2");
  EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace hl::test
