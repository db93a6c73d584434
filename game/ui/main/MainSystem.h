#pragma once
// The main screen's system: owns the game date and the pause state.
#include <array>
#include <string>

#include "game/ui/panels/BaseSystem.h"
#include "game/ui/panels/PanelClock.h"

namespace hl {

class ViewMain;

class MainSystem : public BaseSystem<MainSystem>, public PanelClock {
 public:
  const char* className() const override { return "MainSystem"; }

  int Timeyear = 0;
  int Timemonst = 0;
  int Timeday = 0;
  float timer = 0;
  float timePerIncrement = 1.0f / 30.0f;
  bool isPaused = true;
  bool isTouchStop = false;
  bool isEventStop = false;

  void InitData(eng::Node* panel) override;
  void Show() override;
  void Hide() override;

  // Registers the monthly money settlement with the calendar.
  void RegistEvent() override;
  // One game day on, with every hook it calls for; needs no frame.
  void AdvanceDay();

  void HoldForPanel() override {
    isPaused = true;
    StoreFamilyTime();
  }
  void ReflushPausedState() override;
  void ReflushMainPanel();

  // The packed date year*10000 + month*100 + day.
  int PackedDate() const { return Timeyear * 10000 + Timemonst * 100 + Timeday; }
  // The packed date as the slot's family time: kept in memory each game day,
  // written to the store at a pause, a panel opening, a new month and with the save.
  void KeepFamilyTime() const;
  void StoreFamilyTime() const;

  // The yearly and the monthly member update over the tree (FamilyMgr's passes).
  void RefushRoleYearEvent();
  void ReflushRoleMonthEvent();

  // --- family money
  // Monthly income of the earning members and the businesses, less a running
  // loan's instalment (sets up a new loan's schedule on first use).
  int GetCurrentAllIncome();
  int GetCurrentFirmAllIncome() const;
  int GetCurrentBeingAliveNumber() const;
  bool IsLiquidation();
  void ReflushStatsInfo(int stats, int addnum);
  // Money format of every amount shown to the player.
  static std::string GetCurrentAllIncomeToString(long long count);
  // A line for the message log (the main view shows it).
  void SetMainGoldTxt(const std::string& txt);

  ViewMain* view() const;
};

}  // namespace hl
