#pragma once
// The closing notices of a life: the death notice (mode 1) with the stat
// change and money the death brings, and the end notice (mode 2). Building one
// only builds it; what confirming one does is the event run's (EventRun::Confirm).
#include <string>
#include <vector>

#include "game/rules/outcomes/EventResult.h"
#include "game/rules/outcomes/OutcomeState.h"

namespace hl {

constexpr int kPetDeathEventType = 25;

struct NoticeView {
  int mode = 0;
  std::string title, text;
  std::vector<int> heads;
  bool moneyShown = false;
  std::string moneyLine;
  int statType = 0;  // 1..5, 0 when no stat line
  std::string statText;
  int statChange = 0;  // the number statText shows, for whoever draws it anew
};

// "xx", "po" and "mz" by the first three people of the result.
std::string ResetTipTxt(const std::string& txt, const EventResult& r, const std::shared_ptr<TreeNode>& tree);
NoticeView BuildDeathNotice(const EventResult& r, const ConfigTables& cfg, const std::shared_ptr<TreeNode>& tree);
NoticeView BuildEndNotice(const EventResult& r, const std::shared_ptr<TreeNode>& tree);
// Confirming a pet's end notice: the pet leaves its owner (the first person).
void ClearDeadPet(const EventResult& r, OutcomeState& st);

struct AfterNotice {
  bool gameOver = false;     // nobody lives: the game-over event follows
  int gameOverEventID = 0;   // event_id::GameOver once it follows
  std::vector<int> roleIds;  // its participants
};
AfterNotice AfterNoticeConfirmed(const EventResult& r, const std::shared_ptr<TreeNode>& tree);

}  // namespace hl
