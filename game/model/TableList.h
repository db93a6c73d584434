#pragma once
// The 17 tables, once, in loading order (GameBasics first, GameAcheve last):
// their names and a visit over their record types.
#include <array>
#include <type_traits>

#include "game/model/TableRecords.h"

namespace hl {

template <class... T>
struct TableList {
  static constexpr std::array<const char*, sizeof...(T)> names{T::configName...};
  // Calls f(std::type_identity<T>{}) for each table type, in order.
  template <class F>
  static void ForEachType(F&& f) {
    (f(std::type_identity<T>{}), ...);
  }
};

using AllTables = TableList<GameBasics, GameInitStats, GameOccupation, GameRoleName, GameSchool, GameHose,
                            GameHoseConfig, GameHoseGold, GameEvent, GameEventChance, GameEventCost,
                            GameTriggerChance, GameEventStats, GameLanguage, GameLoveEvent, GameSave, GameAcheve>;

inline constexpr auto kTableNames = AllTables::names;

}  // namespace hl
