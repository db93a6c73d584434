#pragma once
// The main screen's system. The date and the pause state are the game clock's
// (game/rules/calendar); the fields here are the design's names for them.
#include <array>
#include <string>

#include "game/ui/panels/BaseSystem.h"
#include "game/ui/panels/PanelClock.h"

namespace hl {

class ViewMain;

class MainSystem : public BaseSystem<MainSystem>, public PanelClock {
 public:
  MainSystem();
  const char* className() const override { return "MainSystem"; }

  int& Timeyear;
  int& Timemonst;
  int& Timeday;
  float& timer;
  float& timePerIncrement;
  bool& isPaused;
  bool& isTouchStop;
  bool& isEventStop;

  void InitData(eng::Node* panel) override;
  void Show() override;
  void Hide() override;

  // One game day on, with every hook it calls for; needs no frame.
  void AdvanceDay();

  void HoldForPanel() override {
    GameContext::current().clock().Hold();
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

  // The clock's yearly and monthly passes over the family.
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

 private:
  explicit MainSystem(GameClock& clock);
  GameClock& clock_;
};

}  // namespace hl
