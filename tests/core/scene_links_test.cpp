#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/scene/SceneLinks.h"

namespace hl::test {
namespace {

// Without panels every call that asks for a screen is dropped, and the log says which.
struct DropCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // and underscores.
  const char* name;
  std::function<void(SceneLinks&)> call;
  const char* logged;
};

const DropCase kDrops[] = {
    {"member_info",
     [](SceneLinks& l) {
       // The node lives only for this call, so its name has to be logged before the call returns.
       eng::Node member("roleNode_10000001");
       l.ShowMemberInfo(&member);
     },
     "no panels: the member info panel for roleNode_10000001 dropped"},
    {"binding", [](SceneLinks& l) { l.RecordsReady(); }, "no panels: binding the panels dropped"},
    {"new_family", [](SceneLinks& l) { l.AskNewFamily(); }, "no panels: the new-family panel dropped"},
    {"notice", [](SceneLinks& l) { l.Notice("存档已恢复"); }, "no panels: the notice \"存档已恢复\" dropped"},
};

class NullLinksDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(NullLinksDrop, SaysWhatItDrops) {
  // Created before the call, so that it catches what the call logs.
  eng::LogCapture log;
  NullSceneLinks links;
  GetParam().call(links);
  EXPECT_TRUE(log.contains(GetParam().logged)) << (log.lines().empty() ? "" : log.lines().back().text);
}

INSTANTIATE_TEST_SUITE_P(SceneLinks, NullLinksDrop, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

// The questions are answered as with every panel closed, and quietly.
TEST(NullLinks, AnswerAsClosedPanels) {
  eng::LogCapture log;
  NullSceneLinks links;
  EXPECT_FALSE(links.DialogOpen());
  EXPECT_FALSE(links.MemberInfoOpen());
  EXPECT_FALSE(links.PanelsReady());
  EXPECT_TRUE(links.FirstScreenShown()) << "start-up does not wait for a screen that never comes";
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace hl::test
