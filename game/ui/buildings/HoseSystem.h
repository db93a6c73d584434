#pragma once
// The buildings screen (full screen) and the family's buildings: who lives in
// which home, who holds which business post, what each worker earns and what
// each business brings in, and the homes' yearly effect on happiness.
#include <memory>
#include <vector>

#include "game/ui/panels/BaseSystem.h"
#include "game/model/SaveRecords.h"

namespace eng {
class Node;
}

namespace hl {

struct GameHose;
struct GameHoseGold;

class HoseSystem : public FullScreenSystem<HoseSystem> {
 public:
  using HoseList = NullableList<std::shared_ptr<HoseData>>;

  const char* className() const override { return "HoseSystem"; }

  // The save's own hoseDatas (an aliasing pointer that keeps that save alive),
  // so a change through either is the same change. Null until first used.
  std::shared_ptr<HoseList> listHose;

  // ---- panel
  void InitData(eng::Node* panel) override;
  // Registers the homes' yearly effect with the calendar.
  void RegistEvent() override;
  void Show() override;
  void Hide() override;
  // Opens the dialog of an owned building.
  void ShowChild(int unitID);
  // The tutorial pointer's target: "Btn" of the map's first tile while the map is open.
  eng::Node* GetChildObj();

  // ---- ownership and configuration
  bool BLockUnit(int unitID);
  std::shared_ptr<HoseData> GetLockHose(int unitID);
  const GameHose* GetHoseConfig(int unitID) const;
  int GetMaxRoleInUnit(int unitID, int lv) const;

  // ---- homes
  void HoseAddHomeRoleID(int roleID, bool isAdd);

  // ---- business posts
  void UnitAddRole(int unitID, int roleID, int index);
  void UnitRemoveRole(int roleID);
  int GetRoleIndexWork(int UnitID, int roleID);
  int GetUnitID(int roleID);
  bool BOtherUnitWork(int roleID);
  std::shared_ptr<HoseData> GetRoleWorkUnit(int roleID);

  // ---- worker pay, shared by everyone who places a worker or changes its stats
  // The post's stat of this person, capped at 100; 0 for a post without a stat.
  static int PostStat(const GameHoseGold& post, const RoleBaseData& person);
  // The pay of this person at this post (floor, or stat times top/100).
  static int WorkerPay(const GameHoseGold& post, const RoleBaseData& person);
  // The pay row of post `postIndex` of a business at its current level; null
  // when the level has no row or the post none.
  const GameHoseGold* GetPostGoldData(const HoseData& hose, int postIndex) const;
  // Sets the person's RoleEconomy to its pay at that post; false (pay kept)
  // when the post has no pay row.
  bool ApplyWorkerPay(const HoseData& hose, int postIndex, RoleBaseData& person);
  // After a worker's stats changed: when the person holds a post, logs the post,
  // sets its pay and recomputes its business's income. False for a non-worker.
  // Does not write the save.
  bool ReflushWorkerPay(RoleBaseData& person);

  // ---- economy and yearly effects
  void ReflushUnitGold(int unitID);
  int GetNoHoseUnitGold();
  void ReflushFamilyStats();
  void ConsumptionOrGrowthFamilyHapply(int costStats, const std::vector<int>& roleID);
  void SellUnitData(int unitID);
  // Writes the record back over every entry of its slot and saves; null only
  // redraws the map.
  void ReflushHoseData(const std::shared_ptr<HoseData>& hoseData);
  void ReflushHoseView(int stats, int addnum);

 private:
  // The list to work on: always the current save's own list. Binding it on
  // every use (not only when ours is found empty) also covers a new game or
  // another slot replacing the save object, so an old game's list is never
  // changed or read. Null when there is no save.
  HoseList* Hoses();
  // The slot's kind (HoseUnitType as int); 0 when the slot is not in the table.
  int KindOf(const HoseData& hose) const;
  bool IsHome(const HoseData& hose) const { return KindOf(hose) == 1; }
  bool IsBusiness(const HoseData& hose) const { return KindOf(hose) > 1; }
  // The record of `roleID` reached through its tree node: the member, or the
  // member's spouse; null when the id resolves to nobody.
  static RoleBaseData* PersonOf(int roleID, const std::shared_ptr<TreeNode>& tree);
  void SaveHoseList();
  bool yearPass_ = false;  // inside ReflushFamilyStats, which writes the save once at its end

  // Seams of the map view (ViewHose), which comes with the map: its money and
  // hearts refresh, and its first tile.
  void ViewHoseReflush() {}
  eng::Node* ViewHoseFirstTile() { return nullptr; }
};

}  // namespace hl
