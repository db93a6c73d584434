#include "tools/dialogshots/LiveDialogs.h"

#include "engine/Engine.h"
#include "game/rules/tables/ConfigTables.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/scene/services/PlayerPrefsMgr.h"
#include "game/ui/flow/EventFlow.h"

namespace shots {

using namespace hl;

namespace {

FamilyData& Founder() { return *PlayerPrefsMgr::Instance().roleSaveData->roleTreeNode->familyData; }

// Starts `eventId` on the founder as a drawn event would, and lets the camera
// glide and the dialog open.
void StartOnFounder(int eventId) {
  auto& cfg = LoadGameCfg::Instance();
  auto it = cfg._allEventDics.find(eventId);
  if (it == cfg._allEventDics.end()) return;
  rules::Dispatch d{rules::Dispatch::Kind::StartRandom, nullptr, Founder().RoleID, it->second};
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
                     LoveEvent picnic{Founder().RoleID, 1, 3, 0, 0, 0};
                     GameContext::current().system<EventFlow>().BuyLoveOffer(picnic);
                   }});
  return shots;
}

}  // namespace shots
