#pragma once
// What the member panel shows of one person, read from the records each time
// the panel fills, so it always shows the saved values.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/GameState.h"
#include "game/ui/parts/HeadModel.h"

namespace hl {

struct MemberStatRow {
  int kind = 1;  // AdsAddStats: 1 intelligence, 2 charm, 3 health, 4 happiness
  int value = 0;
  int maximum = 100;
  bool boost = false;  // low enough to offer the advertisement's boost
};

// One life-log row: LogInfoItem's text1, text2 and text3.
struct MemberLogRow {
  std::string time;
  std::string text;
  std::string detail;
};

enum class HomeComfort { NoHome, Roomy, Crowded };

struct MemberInfoModel {
  HeadModel person;  // name, sex, age phase, portrait, alive
  int age = 0;
  std::string income;  // "+$1.2K/s", "0/s", "-$300/s"
  bool incomeLoss = false;
  std::array<MemberStatRow, 4> stats;
  HomeComfort home = HomeComfort::NoHome;
  std::string pet;
  bool hasOccupation = false;  // false: no proficiency block
  std::string occupation;      // the profession, or the text of "wugz"
  int proficiency = 0;
  bool workShown = false;
  std::string workName;  // the post and its pay, or the job title
  std::vector<MemberLogRow> log;  // newest first
};

using LanguageText = std::function<std::string(const std::string& key)>;

// False when the person is not in the family's tree.
bool ReadMemberInfo(const GameState& s, int roleId, const LanguageText& text, MemberInfoModel& out);

// Texts of the design's look-ups, in the current language.
std::string PetText(int rolePet, const LanguageText& text);
// The profession's name; the text of "wugz" for none, "" for a row the tables lack.
std::string OccupationText(const ConfigTables& tables, int roleOccupation, const LanguageText& text);
std::string LogTypeText(int logType, const LanguageText& text);

}  // namespace hl
