#pragma once
// What a resolved option did, for the result dialog and the notices.
#include <memory>
#include <string>
#include <vector>

#include "game/model/TableRecords.h"
#include "game/model/SaveRecords.h"

namespace hl {

// Which dialog follows the outcome.
enum class NextDialog {
  StayOpen,        // nothing happened (a missing stats row): the event dialog keeps its buttons
  Closed,          // the event dialog closes and the event is finished
  ResultPanel,     // the result dialog with `panel`
  DeathNotice,     // notice mode 1
  EndNotice,       // notice mode 2
  BuildingScreen,  // the building screen with the retiree's former business
};

struct EventResult {
  std::vector<int> RoleID;
  const GameEvent* gameEvent = nullptr;
  const GameLoveEvent* loveEvent = nullptr;
  std::shared_ptr<LoveEvent> love;
  int ResultID = 0;
  bool isDead = false;
  int Golde = 0;
  std::string SpecialtyName;
  std::string ProfessionName;
  int BabyNum = 0;

  NextDialog next = NextDialog::Closed;
  int panel = 0;                       // with ResultPanel: 1..6
  int buildingUnit = 0;                // with BuildingScreen
  bool noSuccessorToast = false;       // shown over the result: nobody could take the vacant post
  // The queued event is finished as the event dialog closes (not when the
  // next dialog is confirmed): every Closed and BuildingScreen outcome, and
  // the end notice of low happiness or health.
  bool eventFinished = false;
};

}  // namespace hl
