#pragma once
// One thing the player did to the game: a tap that changes it, as a value, so
// the window, the self-player and a replay all hand the rules the same thing.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hl {

enum class ActionKind {
  TapOption,      // index: the button of the event's dialog (an option; 0 confirms, 1 declines)
  AdWatched,      // value: 1 the rewarded advertisement was watched to its end, 0 not
  ConfirmResult,  // the result dialog or a notice was confirmed
  PressStop,      // the stop button
  StartFamily,    // value: the founder's sex (0 boy, 1 girl)
  RenameFamily,   // text: the family's new name
  AdReward,       // index: the AdsAddStats kind (hearts or money), value: the amount
  BuyLoveOffer,   // index: which of the year's love offers
  BuyBuilding,    // index: the slot bought on the building map
  RaiseBuilding,  // index: the building's unit, one level up
  SellBuilding,   // index: the business's unit
  StaffPost,      // index: the business's unit, value: the person, post: the post
  LeavePost,      // value: the person who leaves their post
  MoveHome,       // value: the person, post: 1 moves into a home, 0 moves out
  BoostStat,      // index: the AdsAddStats kind, value: the amount, post: the person (the member panel)
  SwitchSetting,  // index: 0 the sound effects, 1 the music; on becomes off, off on
  UnlockSaveSlot, // index: the slot, value: 1 one advertisement watched, 2 bought with money
  SwitchSaveSlot, // index: the slot whose family becomes the game
};

struct PlayerAction {
  ActionKind kind = ActionKind::TapOption;
  int index = 0;
  int value = 0;
  int post = 0;
  std::string text;
  bool operator==(const PlayerAction&) const = default;

  static PlayerAction Of(ActionKind kind, int index = 0, int value = 0, int post = 0, std::string text = {}) {
    return {kind, index, value, post, std::move(text)};
  }
};

// The kind's name in a replay file, and back.
std::string_view ActionKindName(ActionKind kind);
std::optional<ActionKind> ActionKindNamed(std::string_view name);

}  // namespace hl
