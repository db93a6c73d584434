/*
 * Translates between action kinds and their text names through one shared table, which both
 * directions search from the front.
 */
#include "game/rules/actions/PlayerAction.h"

#include <array>
#include <utility>

namespace hl {

namespace {

// The size is fixed by hand and must grow with each added pair: too small a number does not
// compile, while too large a one leaves trailing pairs of TapOption and an empty name.
constexpr std::array<std::pair<ActionKind, std::string_view>, 17> kNames{{
    {ActionKind::TapOption, "TapOption"},
    {ActionKind::AdWatched, "AdWatched"},
    {ActionKind::ConfirmResult, "ConfirmResult"},
    {ActionKind::PressStop, "PressStop"},
    {ActionKind::StartFamily, "StartFamily"},
    {ActionKind::RenameFamily, "RenameFamily"},
    {ActionKind::AdReward, "AdReward"},
    {ActionKind::BuyLoveOffer, "BuyLoveOffer"},
    {ActionKind::BuyBuilding, "BuyBuilding"},
    {ActionKind::RaiseBuilding, "RaiseBuilding"},
    {ActionKind::SellBuilding, "SellBuilding"},
    {ActionKind::StaffPost, "StaffPost"},
    {ActionKind::LeavePost, "LeavePost"},
    {ActionKind::MoveHome, "MoveHome"},
    {ActionKind::SwitchSetting, "SwitchSetting"},
    {ActionKind::UnlockSaveSlot, "UnlockSaveSlot"},
    {ActionKind::SwitchSaveSlot, "SwitchSaveSlot"},
}};

}  // namespace

std::string_view ActionKindName(ActionKind kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return "";
}

// The match is exact, case included. An unknown name gives nullopt instead of a default kind,
// because the value 0 is already taken by TapOption.
std::optional<ActionKind> ActionKindNamed(std::string_view name) {
  for (const auto& [k, n] : kNames)
    if (n == name) return k;
  return std::nullopt;
}

}  // namespace hl
