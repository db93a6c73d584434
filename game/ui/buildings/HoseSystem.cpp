#include "game/ui/buildings/HoseSystem.h"

#include <algorithm>
#include <string>

#include "game/model/Saturate.h"
#include "engine/core/Log.h"
#include "game/ui/buildings/HoseFamilyTipSystem.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/model/GameConfigSetting.h"
#include "game/ui/main/MainSystem.h"
#include "game/scene/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

using GC = GameConfigSetting;

namespace {

std::shared_ptr<PlayerSaveData> CurrentSave() {
  auto* prefs = PlayerPrefsMgr::Instance();
  return prefs ? prefs->roleSaveData : nullptr;
}

std::shared_ptr<TreeNode> SaveTree() {
  auto save = CurrentSave();
  return save ? save->roleTreeNode : nullptr;
}

void AddLogLine(const std::string& line) { MainSystem::Instance().SetMainGoldTxt(line); }

// The record of `roleID` on the tree node FamilyMgr::FindTreeNode gave for it.
RoleBaseData* PersonAt(const std::shared_ptr<TreeNode>& node, int roleID) {
  if (!node || !node->familyData) return nullptr;
  if (node->familyData->RoleID == roleID) return node->familyData.get();
  return node->familyData->mateData.get();
}

bool Lists(const HoseData& h, int roleID) {
  return std::find(h.mRoleID.begin(), h.mRoleID.end(), roleID) != h.mRoleID.end();
}

}  // namespace

// ---------------------------------------------------------------- the list

HoseSystem::HoseList* HoseSystem::Hoses() {
  auto save = CurrentSave();
  if (!save) return nullptr;
  bool sameSave = listHose && !listHose.owner_before(save) && !save.owner_before(listHose);
  if (!sameSave) listHose = std::shared_ptr<HoseList>(save, &save->hoseDatas);
  return listHose.get();
}

void HoseSystem::SaveHoseList() {
  // listHose is the save's own list, so the save already holds every change;
  // only the file needs writing.
  if (auto* prefs = PlayerPrefsMgr::Instance()) prefs->SaveTreeJsonToFile();
}

int HoseSystem::KindOf(const HoseData& hose) const {
  const GameHose* slot = GetHoseConfig(hose.mUnitID);
  return slot ? slot->UnitID : 0;
}

RoleBaseData* HoseSystem::PersonOf(int roleID, const std::shared_ptr<TreeNode>& tree) {
  return PersonAt(FamilyMgr::FindTreeNode(roleID, tree), roleID);
}

// ---------------------------------------------------------------- panel

void HoseSystem::InitData(eng::Node* panel) { BindPanel(panel); }

void HoseSystem::RegistEvent() {
  GameContext::current().calendar().Register(ClockPeriod::Year, clock_order::HomeEffects, "ReflushFamilyStats",
                                             [] { HoseSystem::Instance().ReflushFamilyStats(); });
}

void HoseSystem::Show() {
  Hoses();
  // Opening initialises the panel's view (the map) once it is in front.
  OpenPanel(false);
}

void HoseSystem::Hide() { CloseFullScreen(); }

void HoseSystem::ShowChild(int unitID) {
  if (unitID < 0) {
    eng::logError("打开建筑失败");
    return;
  }
  auto hose = GetLockHose(unitID);
  if (!hose) {
    eng::logError("建筑未解锁 ID:" + std::to_string(unitID));
    return;
  }
  HoseFamilyTipSystem::Instance().Show(hose);
}

eng::Node* HoseSystem::GetChildObj() {
  if (!panelActive()) return nullptr;
  eng::Node* tile = ViewHoseFirstTile();
  return tile ? tile->find("Btn") : nullptr;
}

// ---------------------------------------------------------------- ownership

bool HoseSystem::BLockUnit(int unitID) { return GetLockHose(unitID) != nullptr; }

std::shared_ptr<HoseData> HoseSystem::GetLockHose(int unitID) {
  if (HoseList* list = Hoses())
    for (const auto& h : *list)
      if (h && h->mUnitID == unitID) return h;
  return nullptr;
}

const GameHose* HoseSystem::GetHoseConfig(int unitID) const {
  auto* cfg = LoadGameCfg::Instance();
  if (!cfg || cfg->gameHose.datas.empty()) return nullptr;
  return cfg->GetHoseConfig(unitID);
}

int HoseSystem::GetMaxRoleInUnit(int unitID, int lv) const {
  const GameHose* slot = GetHoseConfig(unitID);
  if (!slot) return 0;
  const GameHoseConfig* c = LoadGameCfg::Instance()->GetHomeConfigData(slot->UnitID, lv);
  return c ? c->UtilOccp : 0;
}

// ---------------------------------------------------------------- homes

void HoseSystem::HoseAddHomeRoleID(int roleID, bool isAdd) {
  HoseList* list = Hoses();
  if (!list) return;
  if (!isAdd) {
    for (const auto& h : *list) {
      if (!h || !IsHome(*h)) continue;
      auto it = std::find(h->mRoleID.begin(), h->mRoleID.end(), roleID);
      if (it != h->mRoleID.end()) h->mRoleID.erase(it);
    }
    return;
  }
  if (roleID == 0) return;  // homes hold people, never a vacant 0
  // Someone already housed (in any home, a later one included) stays where they are.
  for (const auto& h : *list)
    if (h && IsHome(*h) && Lists(*h, roleID)) return;
  std::shared_ptr<HoseData> firstFull;
  for (const auto& h : *list) {
    if (!h || !IsHome(*h)) continue;
    if (static_cast<int>(h->mRoleID.size()) < GetMaxRoleInUnit(h->mUnitID, h->mLeve)) {
      h->mRoleID.push_back(roleID);
      return;
    }
    if (!firstFull) firstFull = h;
  }
  // Every home is full: the first one takes the person and becomes crowded.
  if (firstFull) firstFull->mRoleID.push_back(roleID);
}

// ---------------------------------------------------------------- posts

void HoseSystem::UnitAddRole(int unitID, int roleID, int index) {
  HoseList* list = Hoses();
  if (!list) return;
  for (const auto& h : *list) {
    if (!h || h->mUnitID != unitID || Lists(*h, roleID)) continue;
    if (index == -1) {
      h->mRoleID.push_back(roleID);
    } else if (index >= 0 && index < static_cast<int>(h->mRoleID.size())) {
      h->mRoleID[index] = roleID;
    } else {
      eng::logError("建筑岗位不存在 ID:" + std::to_string(unitID) + " ,岗位:" + std::to_string(index));
    }
  }
}

void HoseSystem::UnitRemoveRole(int roleID) {
  HoseList* list = Hoses();
  if (!list || roleID == 0) return;
  for (const auto& h : *list) {
    if (!h || !IsBusiness(*h)) continue;
    for (int& id : h->mRoleID)
      if (id == roleID) id = 0;
  }
}

int HoseSystem::GetRoleIndexWork(int UnitID, int roleID) {
  HoseList* list = Hoses();
  if (!list || roleID == 0) return -1;  // 0 marks a vacant post, not a person
  for (const auto& h : *list) {
    if (!h || h->mUnitID != UnitID || !IsBusiness(*h)) continue;
    auto it = std::find(h->mRoleID.begin(), h->mRoleID.end(), roleID);
    if (it != h->mRoleID.end()) return static_cast<int>(it - h->mRoleID.begin());
  }
  return -1;
}

int HoseSystem::GetUnitID(int roleID) {
  auto h = GetRoleWorkUnit(roleID);
  return h ? h->mUnitID : -1;
}

bool HoseSystem::BOtherUnitWork(int roleID) { return GetUnitID(roleID) != -1; }

std::shared_ptr<HoseData> HoseSystem::GetRoleWorkUnit(int roleID) {
  HoseList* list = Hoses();
  if (!list || roleID == 0) return nullptr;
  for (const auto& h : *list)
    if (h && IsBusiness(*h) && !h->mRoleID.empty() && Lists(*h, roleID)) return h;
  return nullptr;
}

// ---------------------------------------------------------------- worker pay

int HoseSystem::PostStat(const GameHoseGold& post, const RoleBaseData& person) {
  int v = 0;
  switch (post.OccpStats) {
    case 1:
      v = person.RoleIntelligence;
      break;
    case 2:
      v = person.RoleCharm;
      break;
    case 3:
      v = person.RoleHealth;
      break;
    case 4:
      v = person.RoleHappy;
      break;
    default:
      return 0;
  }
  return std::min(v, 100);
}

int HoseSystem::WorkerPay(const GameHoseGold& post, const RoleBaseData& person) {
  int floor = post.OccpGold.size() > 0 ? post.OccpGold[0] : 0;
  int top = post.OccpGold.size() > 1 ? post.OccpGold[1] : 0;
  int pay = PostStat(post, person) * (top / 100);
  return pay < floor ? floor : pay;
}

const GameHoseGold* HoseSystem::GetPostGoldData(const HoseData& hose, int postIndex) const {
  auto* cfg = LoadGameCfg::Instance();
  if (!cfg) return nullptr;
  const GameHoseConfig* c = cfg->GetHomeConfigData(KindOf(hose), hose.mLeve);
  if (!c || postIndex < 0 || postIndex >= static_cast<int>(c->OccpID.size())) return nullptr;
  return cfg->GetHomeGoldData(c->OccpID[postIndex]);
}

bool HoseSystem::ApplyWorkerPay(const HoseData& hose, int postIndex, RoleBaseData& person) {
  const GameHoseGold* post = GetPostGoldData(hose, postIndex);
  if (!post) return false;
  person.RoleEconomy = WorkerPay(*post, person);
  return true;
}

bool HoseSystem::ReflushWorkerPay(RoleBaseData& person) {
  const int id = person.RoleID;
  auto hose = GetRoleWorkUnit(id);
  if (!hose) return false;
  const int unitID = hose->mUnitID;
  int index =
      static_cast<int>(std::find(hose->mRoleID.begin(), hose->mRoleID.end(), id) - hose->mRoleID.begin());
  AddLogLine("属性刷新职位:" + std::to_string(index) + "," + std::to_string(id));
  ApplyWorkerPay(*hose, index, person);
  ReflushUnitGold(unitID);
  return true;
}

// ---------------------------------------------------------------- economy

void HoseSystem::ReflushUnitGold(int unitID) {
  HoseList* list = Hoses();
  auto* cfg = LoadGameCfg::Instance();
  if (!list || !cfg) return;
  auto tree = SaveTree();
  for (const auto& h : *list) {
    if (!h || h->mUnitID != unitID || !IsBusiness(*h)) continue;
    const GameHoseConfig* c = cfg->GetHomeConfigData(KindOf(*h), h->mLeve);
    if (!c) continue;
    int n = 0;
    int a = 0;
    for (size_t p = 0; p < h->mRoleID.size(); ++p) {
      int id = h->mRoleID[p];
      if (id == 0) continue;
      // A post whose holder has left the family (a mate after a divorce) earns
      // like a vacant one.
      const RoleBaseData* person = PersonOf(id, tree);
      if (!person) continue;
      ++n;
      if (const GameHoseGold* post = GetPostGoldData(*h, static_cast<int>(p))) a += PostStat(*post, *person);
    }
    if (n == 0) {
      h->RiesGold = c->MinGold;
      continue;
    }
    int d = c->UtilOccp == 0 ? 0 : (c->MaxGold - c->MinGold) / c->UtilOccp;
    float t = static_cast<float>(d) / 100.0f * static_cast<float>(a);
    h->RiesGold = c->MinGold + static_cast<int>(t);
  }
}

int HoseSystem::GetNoHoseUnitGold() {
  HoseList* list = Hoses();
  if (!list) return 0;
  int sum = 0;
  for (const auto& h : *list)
    if (h && IsBusiness(*h)) sum += h->RiesGold;
  return sum;
}

void HoseSystem::ReflushFamilyStats() {
  HoseList* list = Hoses();
  if (!list || list->empty()) return;
  auto tree = SaveTree();
  for (const auto& h : *list) {
    if (!h || !IsHome(*h)) continue;
    auto& ids = h->mRoleID;
    for (size_t i = 0; i < ids.size();) {
      const RoleBaseData* person = PersonOf(ids[i], tree);
      if (person && person->RoleDead == 1)
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
    int costStats = GC::FamilyUnitStats[1];
    if (static_cast<int>(ids.size()) > GetMaxRoleInUnit(h->mUnitID, h->mLeve)) {
      AddLogLine("年 建筑ID:" + std::to_string(h->mUnitID) + "拥挤");
      costStats = GC::FamilyUnitStats[0];
    }
    // One write for the whole pass instead of one per home: the file ends the
    // same, and the yearly pass stays cheap in long autoplay runs.
    yearPass_ = true;
    ConsumptionOrGrowthFamilyHapply(costStats, ids);
    yearPass_ = false;
  }
  SaveHoseList();
}

void HoseSystem::ConsumptionOrGrowthFamilyHapply(int costStats, const std::vector<int>& roleID) {
  if (roleID.empty()) return;
  AddLogLine((costStats > 0 ? "年 建筑 属性增加:" : "年 建筑 属性减少:") + std::to_string(costStats));
  auto* family = FamilyMgr::Instance();
  auto tree = SaveTree();
  const std::vector<int> residents = roleID;  // the walk must not see the list change under it
  for (int id : residents) {
    if (id == 0 || !family) continue;
    eng::Node* node = family->_DicFamily.find(id);
    auto* member = node ? node->getComponent<MemberNode>() : nullptr;
    const RoleBaseData* shown = member ? member->record() : nullptr;
    if (!shown) continue;
    const bool mateNode = member->slefMateData != nullptr;
    const int recordID = shown->RoleID;
    auto treeNode = FamilyMgr::FindTreeNode(recordID, tree);
    RoleBaseData* person = PersonAt(treeNode, recordID);
    if (!treeNode || !person || person->RoleDead == 1) {
      eng::logError((mateNode ? "角色异常id：" : "角色id 错误：") + std::to_string(id));
      continue;
    }
    person->RoleHappy = std::clamp(person->RoleHappy + costStats, 0, GC::MaxHappy);
    if (person == treeNode->familyData.get()) {
      if (!mateNode) member->treeNode1 = treeNode;
    } else if (mateNode) {
      member->slefMateData = treeNode->familyData->mateData;
    }
    ReflushWorkerPay(*person);
  }
  if (family) family->roleData = tree;
  if (!yearPass_) SaveHoseList();
}

void HoseSystem::SellUnitData(int unitID) {
  HoseList* list = Hoses();
  if (!list) return;
  auto it =
      std::find_if(list->begin(), list->end(), [&](const auto& h) { return h && h->mUnitID == unitID; });
  if (it == list->end()) return;
  list->erase(it);
  SaveHoseList();
}

void HoseSystem::ReflushHoseData(const std::shared_ptr<HoseData>& hoseData) {
  if (!hoseData) {
    if (baseView) baseView->InitPanel();
    return;
  }
  HoseList* list = Hoses();
  if (!list) return;
  int replaced = 0;
  for (auto& h : *list) {
    if (h && h->mUnitID == hoseData->mUnitID) {
      h = hoseData;
      ++replaced;
    }
  }
  SaveHoseList();
  for (int i = 0; i < replaced; ++i)
    if (baseView) baseView->InitPanel();
}

void HoseSystem::ReflushHoseView(int stats, int addnum) {
  auto* prefs = PlayerPrefsMgr::Instance();
  if (prefs && stats == static_cast<int>(AdsAddStats::Love)) {
    prefs->SetResertRoleFamilyLove(SatAdd(prefs->ResertRoleFamilyLove(), addnum));
  } else if (prefs && stats == static_cast<int>(AdsAddStats::Gold)) {
    int gold = prefs->ResertRoleFamilyGold();
    AddLogLine("事件 HoseSystem  ,金币 " + std::to_string(addnum) + " ,总: " + std::to_string(gold) +
               " ,简化: " + MainSystem::GetCurrentAllIncomeToString(gold));
    prefs->SetResertRoleFamilyGold(SatAdd(gold, addnum));
  }
  if (panelActive()) ViewHoseReflush();
}

}  // namespace hl
