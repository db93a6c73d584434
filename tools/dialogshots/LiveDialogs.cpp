#include "tools/dialogshots/LiveDialogs.h"

#include "engine/Engine.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/flow/EventFlow.h"

namespace shots {

using namespace hl;

namespace {

FamilyData& Founder() { return *PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode->familyData; }

// Starts `eventId` on the founder as a drawn event would (with `roles`, as a
// queued entry that carries its participants), and lets the camera glide and
// the dialog open.
void StartOnFounder(int eventId, std::vector<int> roles = {}) {
  std::shared_ptr<TriggerEventData> entry;
  if (!roles.empty()) {
    entry = std::make_shared<TriggerEventData>();
    entry->EventID = eventId;
    entry->RoleID = roles.front();
    entry->EventYMD = 19900101;
    entry->RoleList = std::move(roles);
  }
  // A shot before may have left its entry current; this one starts afresh.
  EventCenter::Instance().triggerEvent = entry;
  auto& cfg = LoadGameCfg::Instance();
  auto it = cfg._allEventDics.find(eventId);
  if (it == cfg._allEventDics.end()) return;
  rules::Dispatch d{rules::Dispatch::Kind::StartRandom, entry, Founder().RoleID, it->second};
  GameContext::current().system<EventFlow>().Start(d);
  for (int i = 0; i < 60; ++i) GameContext::current().engine().step(1.0f / 30.0f);
}

}  // namespace

std::vector<Shot> LiveShots() {
  std::vector<Shot> shots;
  shots.push_back({"live_promotion", [] {
                     Founder().RoleOccupation = 2;
                     Founder().RoleProficiency = 47;
                     StartOnFounder(10138);
                   }});
  shots.push_back({"live_interview", [] {
                     Founder().RoleOccupation = 4;
                     Founder().RoleProficiency = 63;
                     StartOnFounder(10081);
                   }});
  shots.push_back({"live_love", [] {
                     PlayerPrefsMgr::Instance().SetResertRoleFamilyLove(10);
                     PlayerPrefsMgr::Instance().roleSaveData->loveEvent = {
                         std::make_shared<LoveEvent>(LoveEvent{Founder().RoleID, 1, 3, 0, 0, 0})};
                     GameContext::current().Apply(PlayerAction::Of(ActionKind::BuyLoveOffer, 0));
                   }});
  // A 50-year-old, an unnamed newborn and someone the tree does not hold: two
  // heads, each with the face of its own age.
  shots.push_back({"live_heads", [] {
                     Founder().RoleYear = 50;
                     auto& tree = PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode;
                     const int baby = Founder().RoleID + 900;
                     if (tree->Children.empty() || tree->Children.back()->familyData->RoleID != baby) {
                       auto child = std::make_shared<TreeNode>();
                       child->familyData->RoleID = baby;
                       child->familyData->RoleYear = 0;
                       child->familyData->RoleSex = 1;
                       child->familyData->RoleIcon = 2;
                       tree->Children.push_back(child);
                     }
                     StartOnFounder(10481, {Founder().RoleID, baby, Founder().RoleID + 901});
                   }});
  shots.push_back({"live_crowded", [] { StartOnFounder(10133); }});
  // A graduate choosing a profession: the one the major leads to carries the mark.
  shots.push_back({"live_graduation", [] {
                     Founder().RoleSchoolID = {1, 1, 1, 2};
                     Founder().RoleEducational = 901;
                     StartOnFounder(10007);
                   }});
  return shots;
}

}  // namespace shots
