// Outcomes applied to the running game: the tree's nodes, the homes, the money
// and the save file follow the rules.
#include "engine/world/SpriteRenderer.h"
#include "game/model/EventIds.h"
#include "game/rules/buildings/FamilyWorkplaces.h"
#include "game/rules/outcomes/ApplyResultList.h"
#include "game/rules/outcomes/ConfirmResult.h"
#include "game/scene/tree/SceneFamilyObserver.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/events/GameOutcomeServices.h"
#include "tests/family/LiveFamily.h"

namespace hl::test {
namespace {

// Runs the outcome rules against the live game of LiveFamily instead of bare records, so each test
// can compare records, nodes and save file after one call.
class OutcomesInGame : public LiveFamily {
 protected:
  // The game's side of the rules, bound once the game is up.
  struct World {
    explicit World(OutcomesInGame& t)
        : observer(t.fm()),
          workplaces(GameContext::current().state()),
          state{t.save(),
                *t.prefs().roleSaveAcheve,
                LoadGameCfg::Instance(),
                t.engine().random(),
                t.prefs(),
                observer,
                workplaces,
                services,
                GameContext::current().state().log,
                MainSystem::Instance().PackedDate(),
                LanguageType::CN,
                [&t] { return t.fm().NewRoleID(); },
                nullptr} {}
    // Members are built in the order declared, and state is given the three objects above it.
    // Declared earlier, it would receive objects not yet constructed.
    SceneFamilyObserver observer;
    buildings::FamilyWorkplaces workplaces;
    GameOutcomeServices services;
    OutcomeState state;
  };

  // The game must be up first, since World takes its registry, save and log while being built.
  // That is also why world is a pointer and not a plain member.
  void SetUp() override {
    LiveFamily::SetUp();
    world = std::make_unique<World>(*this);
  }

  // Looks up the event's type by its id, then the event by both. An unknown id throws, so the test
  // stops with the number instead of using a null event.
  EventResult Apply(int eventId, int ri, std::vector<int> ids) {
    LoadGameCfg& cfg = LoadGameCfg::Instance();
    const GameEvent* e =
        cfg.GetEventTypeToConfig(static_cast<EventType>(cfg.GetEventTypeToConfig(eventId)), eventId);
    if (!e) throw std::runtime_error("no event " + std::to_string(eventId));
    participants = std::move(ids);
    return ApplyResultList(*e, ri, participants, {}, world->state);
  }
  // Kept in the fixture because the rules may extend the list: after a birth the test reads the
  // baby's id from its end.
  std::vector<int> participants;
  std::unique_ptr<World> world;
};

TEST_F(OutcomesInGame, BirthAddsTheBabysNodeAndTheSaveHoldsIt) {
  rootNode()->ShowMateToWorld();
  int hearts = prefs().ResertRoleFamilyLove();
  EventResult r = Apply(event_id::BabyBorn, 1, {founder().RoleID, founder().mateData->RoleID});
  // One event may bring several babies, so the counts below use BabyNum. With none, back() would
  // be the spouse's id and not a baby's.
  ASSERT_GE(r.BabyNum, 1);
  int baby = participants.back();
  ASSERT_NE(nodeOf(baby), nullptr);
  EXPECT_EQ(rootNode()->_ChildFamily.size(), static_cast<size_t>(r.BabyNum));
  EXPECT_EQ(prefs().ResertRoleFamilyLove(), hearts + r.BabyNum);
  auto text = engine().data().readText(prefs().SaveFileName());
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"RoleID\":" + std::to_string(baby)), std::string::npos);
}

TEST_F(OutcomesInGame, OldAgeDeathDrawsTheNodeDarkAndMarriageCandidateLeaves) {
  rootNode()->ShowMateToWorld();
  int mateId = founder().mateData->RoleID;
  // The spouse is the one who dies here, so the record checked is mateData and the founder stays
  // alive.
  EventResult r = Apply(event_id::OldAgeDeath, 1, {mateId});
  EXPECT_EQ(r.next, NextDialog::DeathNotice);
  EXPECT_EQ(founder().mateData->RoleDead, 1);
  EXPECT_EQ(nodeOf(mateId)->spriteRenderer->sprite, fm().iconbackground_dark);

  // A marriage result confirmed: the candidate spouse goes with its node.
  EventResult wed;
  const auto& byType = LoadGameCfg::Instance()._GameEventDic;
  // The first event of this type in the loaded tables serves for the result; the check keeps a
  // missing or empty group from being read.
  auto singles = byType.find(EventType::EventSingle);
  ASSERT_TRUE(singles != byType.end() && !singles->second.empty());
  wed.gameEvent = singles->second.front();
  // The founder comes first and the candidate second. Confirming must clear the marriage, the
  // registry entry and the node link together.
  wed.RoleID = {founder().RoleID, mateId};
  ConfirmEventResult(wed, world->state);
  EXPECT_EQ(founder().RoleMate, 0);
  EXPECT_FALSE(fm()._DicFamily.contains(mateId));
  EXPECT_EQ(rootNode()->_RoleMateObject, nullptr);
}

}  // namespace
}  // namespace hl::test
