/*
 * Checks how text is broken into lines, how colour tags become spans, and how both combine into
 * positioned runs. Widths come from adv instead of a font, so each expected break can be worked
 * out by adding tens and fives. The breaker and the tag parser are first tested alone with tables
 * of input and exact output. The layout test then sends one tagged text through both steps. Apart
 * from adv the tests share nothing, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/ui/LineBreaker.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

using namespace eng;

namespace {

// Wide characters 10 units, everything else 5: easy sums.
float adv(char32_t c) { return isWideChar(c) ? 10.0f : 5.0f; }

struct BreakCase {
  const char* name;
  const char* text;
  // The limit is inclusive, as a line of exactly this width still fits. Zero means no limit, and
  // then only newlines break.
  float width;
  // Expected text of each line, without the spaces or newline at which it was broken. An empty
  // string stands for a blank line.
  std::vector<std::string> lines;
};

TEST(LineBreaker, Table) {
  // Punctuation can pull a break back. In 你好，世界 at 20, 你好 fills the line, but the comma may not
  // start the next one, so 好 moves down with it. An opening bracket works the other way: 他说「 would
  // fit in 30, yet the bracket may not end a line. In Hello世界abc at 40, Hello世 takes 25 + 10 = 35
  // and 界 would make 45.
  const BreakCase cases[] = {
      {"chinese breaks anywhere", "我们一起去公园玩", 30, {"我们一", "起去公", "园玩"}},
      {"no break before closing punctuation", "你好，世界", 20, {"你", "好，", "世界"}},
      {"no break after opening punctuation", "他说「走吧」", 30, {"他说", "「走", "吧」"}},
      {"full stop stays with its word", "今天下雨。明天晴", 40, {"今天下", "雨。明天", "晴"}},
      {"latin at spaces", "the quick brown fox", 50, {"the quick", "brown fox"}},
      {"spaces do not start a line", "aaaa    bbbb", 30, {"aaaa", "bbbb"}},
      {"an overlong word keeps its own line whole", "ab Intelligence cd", 30, {"ab", "Intelligence", "cd"}},
      {"hyphenated words break after the hyphen", "well-being", 30, {"well-", "being"}},
      {"mixed latin and chinese", "Hello世界abc", 40, {"Hello世", "界abc"}},
      {"latin word stays whole next to chinese", "世界Hello", 40, {"世界", "Hello"}},
      {"newline always breaks", "ab\n\ncd", 100, {"ab", "", "cd"}},
      {"no width: newlines only", "一二三四五六七八九十", 0, {"一二三四五六七八九十"}},
      {"fits exactly", "一二三", 30, {"一二三"}},
      {"a wide char wider than the line stays alone", "一二", 5, {"一", "二"}},
      {"latin comma after chinese", "好的, yes", 25, {"好的,", "yes"}},
  };
  for (const auto& c : cases) EXPECT_EQ(breakLinesUtf8(c.text, c.width, adv), c.lines) << c.name;
}

// A word wider than the line is marked so the label can shrink; split by
// character only when asked, as the last resort at the smallest size.
TEST(LineBreaker, OverlongWords) {
  std::u32string text = U"ab Intelligence cd";
  // The word Intelligence is 12 * 5 = 60 units against a limit of 30. It is kept whole on its own
  // line, and only that line carries the flag.
  auto kept = breakLines(text, 30, adv);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_FALSE(kept[0].overlong);
  EXPECT_TRUE(kept[1].overlong);
  EXPECT_FALSE(kept[2].overlong);
  EXPECT_EQ(breakLinesUtf8("abcdefghij", 20, adv), (std::vector<std::string>{"abcdefghij"}));
  std::vector<std::string> split;
  // The ranges are indices into the decoded text, with end exclusive. At 5 units a letter, 20
  // units hold four, which leaves two for the last line.
  for (const auto& r : breakLines(U"abcdefghij", 20, adv, OverlongWords::Split))
    split.push_back(encodeUtf8(std::u32string_view(U"abcdefghij").substr(r.begin, r.end - r.begin)));
  EXPECT_EQ(split, (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

TEST(LineBreaker, Utf8RoundTripAndInvalidBytes) {
  std::string s = "aé中😀";
  EXPECT_EQ(decodeUtf8(s).size(), 4u);
  EXPECT_EQ(encodeUtf8(decodeUtf8(s)), s);
  // E4 opens a three-byte sequence that ends after two bytes. Each of those two bytes yields a
  // character of its own, so the size is 3 with the leading letter.
  std::u32string bad = decodeUtf8("a\xE4\xB8");  // truncated sequence
  ASSERT_EQ(bad.size(), 3u);
  EXPECT_EQ(bad[1], U'\uFFFD');
}

// A closing tag returns to the enclosing colour, not to the base, which is why c is green again in
// the nested case. A tag that cannot be parsed opens nothing, so its closing tag is a stray one
// and stays in the text too.
TEST(RichText, Table) {
  Color base{1, 1, 1, 1};
  Color red, green, half;
  Color::parse("#D71100", red);
  Color::parse("#07911C", green);
  Color::parse("#00000080", half);
  struct Case {
    const char* name;
    const char* text;
    std::vector<RichSpan> spans;
  } cases[] = {
      {"plain", "收入 +300", {{"收入 +300", base}}},
      {"one span", "余额<color=#D71100> -1.2K</color>元", {{"余额", base}, {" -1.2K", red}, {"元", base}}},
      {"nested", "<color=#07911C>a<color=#D71100>b</color>c</color>", {{"a", green}, {"b", red}, {"c", green}}},
      {"with alpha", "<color=#00000080>x</color>", {{"x", half}}},
      {"unclosed colours to the end", "<color=#07911C>abc", {{"abc", green}}},
      {"bad colour stays literal", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", base}}},
      {"stray close stays literal", "a</color>b", {{"a</color>b", base}}},
      {"other tags stay literal", "<b>x</b>", {{"<b>x</b>", base}}},
  };
  for (const auto& c : cases) {
    auto got = parseRichText(c.text, base);
    // Stops the test on a wrong count, because the loop below indexes the expected spans by the
    // size of the result.
    ASSERT_EQ(got.size(), c.spans.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.spans[i].text) << c.name;
      EXPECT_EQ(got[i].color, c.spans[i].color) << c.name;
    }
  }
  EXPECT_EQ(stripRichText("<color=#07911C>+5</color> 金币"), "+5 金币");
}

// The tag gives no alpha of its own, so a half-transparent label keeps its coloured parts
// half-transparent as well.
TEST(RichText, TagAlphaFollowsTheLabelsAlpha) {
  auto spans = parseRichText("<color=#FF0000>x</color>", Color{1, 1, 1, 0.5f});
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_FLOAT_EQ(spans[0].color.a, 0.5f);
}

TEST(TextLayout, RunsSplitByLineAndColour) {
  auto measure = [](std::string_view s) {
    float w = 0;
    for (char32_t c : decodeUtf8(s)) w += adv(c);
    return w;
  };
  Color base{1, 1, 1, 1}, red;
  Color::parse("#D71100", red);
  // Tags take no width: the six visible characters make 60 units and fill two lines of 30. The red
  // part crosses the break, so it becomes 三 on the first line and 四五 on the second.
  auto lines = layoutLines("一二<color=#D71100>三四五</color>六", true, base, 30, adv, measure);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].utf8, "一二");
  EXPECT_EQ(lines[0].runs[1].utf8, "三");
  EXPECT_EQ(lines[0].runs[1].color, red);
  // The run starts where 一二 ends, at 2 * 10 units from the start of the line.
  EXPECT_EQ(lines[0].runs[1].x, 20);
  ASSERT_EQ(lines[1].runs.size(), 2u);
  EXPECT_EQ(lines[1].runs[0].utf8, "四五");
  EXPECT_EQ(lines[1].runs[1].utf8, "六");
  EXPECT_EQ(lines[1].width, 30);
}

}  // namespace
