#pragma once
// The buildings screen (full screen). The family's buildings themselves (who
// lives or works where, pay, income, the homes' yearly effect) are rules in
// game/rules/buildings; the operations here ask them, write the save where an
// operation is one the player sees through, and redraw.
#include <memory>
#include <vector>

#include "game/model/SaveRecords.h"
#include "game/ui/panels/BaseSystem.h"

namespace eng {
class Node;
}

namespace hl {

struct GameHose;
struct GameState;

class HoseSystem : public FullScreenSystem<HoseSystem> {
 public:
  using HoseList = NullableList<std::shared_ptr<HoseData>>;

  const char* className() const override { return "HoseSystem"; }

  // The save's own hoseDatas (an aliasing pointer that keeps that save alive),
  // so a change through either is the same change. Null until first used.
  std::shared_ptr<HoseList> listHose;

  // ---- panel
  void InitData(eng::Node* panel) override;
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

  // ---- economy and yearly effects
  void ReflushUnitGold(int unitID);
  int GetNoHoseUnitGold();
  // The yearly pass; writes the save once at its end.
  void ReflushFamilyStats();
  void ConsumptionOrGrowthFamilyHapply(int costStats, const std::vector<int>& roleID);
  void SellUnitData(int unitID);
  // Writes the record back over every entry of its slot and saves; null only
  // redraws the map.
  void ReflushHoseData(const std::shared_ptr<HoseData>& hoseData);
  void ReflushHoseView(int stats, int addnum);

 private:
  static GameState& State();
  // Binds listHose to the current save's own list. Binding on every use (not
  // only when ours is found empty) also covers a new game or another slot
  // replacing the save object, so an old game's list is never kept.
  void TakeSaveList();
  void SaveHoseList();

  // Seams of the map view (ViewHose), which comes with the map: its money and
  // hearts refresh, and its first tile.
  void ViewHoseReflush() {}
  eng::Node* ViewHoseFirstTile() { return nullptr; }
};

}  // namespace hl
