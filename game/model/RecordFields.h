/*
 * Describes each table record as a list of entries that pair a JSON key with a pointer to the
 * member it fills, so generic code can loop over a row's fields without naming them. Small helpers
 * build the entries, and one HL_FIELDS line per record turns its list into a specialisation of
 * recordFields. Each list is built on the first call and then shared by reference for the rest of
 * the run. Adding a member to a record has no effect on this code until an entry for it is added
 * here too.
 */
#pragma once
// The field list of each row record, by JSON key, so the table mapper, the cipher
// tool's check and the content check all agree on the shape of a row.
#include <array>
#include <string>
#include <vector>

#include "game/model/TableList.h"
#include "game/model/TableRecords.h"

namespace hl {

// Tells which of the four member pointers in a FieldInfo is set, so code that loops over fields
// switches on it before touching one.
enum class FieldKind { Int, String, IntList, StrList };

// Exactly one of the four pointers is non-null when an entry comes from the helpers below, and it
// matches kind. Using one of the others on a row would go through a null member pointer, which is
// undefined. A pointer is applied to a row as row.*(f.i), so one entry serves every row of its
// type.
template <class T>
struct FieldInfo {
  // Not owned: the entries here point at string literals, which live as long as the program. A
  // temporary string's characters would dangle, because the lists outlast the call that builds
  // them.
  const char* name;
  FieldKind kind;
  int T::*i = nullptr;
  std::string T::*s = nullptr;
  IntList T::*il = nullptr;
  StrList T::*sl = nullptr;
};

// The helpers set the kind and the pointer together, so the two can't disagree, and a member of
// the wrong type fails to compile. For instance, fInt won't accept a std::string member. T is
// given explicitly at each use; if a member were inherited, deduction would yield the base class
// and an entry of the wrong type.
template <class T>
constexpr FieldInfo<T> fInt(const char* n, int T::*m) { return {n, FieldKind::Int, m, nullptr, nullptr, nullptr}; }
template <class T>
constexpr FieldInfo<T> fStr(const char* n, std::string T::*m) { return {n, FieldKind::String, nullptr, m, nullptr, nullptr}; }
template <class T>
constexpr FieldInfo<T> fInts(const char* n, IntList T::*m) { return {n, FieldKind::IntList, nullptr, nullptr, m, nullptr}; }
template <class T>
constexpr FieldInfo<T> fStrs(const char* n, StrList T::*m) { return {n, FieldKind::StrList, nullptr, nullptr, nullptr, m}; }

// Declared without a general definition, so asking for a record that has no HL_FIELDS line fails
// in the build instead of yielding an empty list at run time.
template <class T>
const std::vector<FieldInfo<T>>& recordFields();

// Takes the entries as variadic arguments because the list is full of commas. They are expanded
// inside the function body, where R already names the record, which is why every line can write R
// whatever its type. A full specialisation is an ordinary function, so it needs inline to be
// defined in a header that several sources include. The macro is undefined after the last record
// to keep it out of the including files.
#define HL_FIELDS(T, ...)                                       \
  template <>                                                   \
  inline const std::vector<FieldInfo<T>>& recordFields<T>() {   \
    using R = T;                                                \
    static const std::vector<FieldInfo<T>> f{__VA_ARGS__};      \
    return f;                                                   \
  }

// The key strings have to match the table files letter for letter, unusual spellings such as
// GrilName and ConditionsTow included; nothing ties a key to its member except the entry itself.
// The same key can have another kind in another record: EventType is a single number in GameEvent
// but a list in GameTriggerChance, and Chance is a list in GameEvent but a number in
// GameEventChance. Fields such as WorkingMoney are lists of strings, so their entries are still
// text after mapping.
HL_FIELDS(GameBasics, fInt<R>("ID", &R::ID), fInt<R>("LovePoint", &R::LovePoint), fInt<R>("Gold", &R::Gold),
          fStr<R>("BeginTime", &R::BeginTime))
HL_FIELDS(GameInitStats, fInt<R>("ID", &R::ID), fStrs<R>("InitYare", &R::InitYare), fStrs<R>("Health", &R::Health),
          fStrs<R>("Intelligence", &R::Intelligence), fStrs<R>("Charm", &R::Charm), fStrs<R>("Happy", &R::Happy),
          fStrs<R>("Proficiency", &R::Proficiency), fInt<R>("Money", &R::Money))
HL_FIELDS(GameOccupation, fInt<R>("ID", &R::ID), fInt<R>("Profession", &R::Profession),
          fStr<R>("ProfessionName", &R::ProfessionName), fInt<R>("OccupationID", &R::OccupationID),
          fStrs<R>("OccupationName", &R::OccupationName), fStrs<R>("SpecialtyID", &R::SpecialtyID),
          fStrs<R>("SpecialtyName", &R::SpecialtyName), fStrs<R>("WorkingMoney", &R::WorkingMoney),
          fStrs<R>("RoleProficiency", &R::RoleProficiency), fStrs<R>("ProficiencyMoney", &R::ProficiencyMoney),
          fStrs<R>("BasicMoney", &R::BasicMoney), fInt<R>("AcheveID", &R::AcheveID))
HL_FIELDS(GameRoleName, fInt<R>("ID", &R::ID), fStr<R>("BoyName", &R::BoyName), fStr<R>("GrilName", &R::GrilName),
          fStr<R>("FamilyName", &R::FamilyName))
HL_FIELDS(GameSchool, fInt<R>("ID", &R::ID), fInt<R>("SchoolID", &R::SchoolID), fStr<R>("SchoolGrade", &R::SchoolGrade),
          fStrs<R>("SchoolName", &R::SchoolName))
HL_FIELDS(GameHose, fInt<R>("ID", &R::ID), fInt<R>("UnitID", &R::UnitID), fInt<R>("UnitLv", &R::UnitLv),
          fInt<R>("UnitLock", &R::UnitLock))
HL_FIELDS(GameHoseConfig, fInt<R>("ID", &R::ID), fInt<R>("UtilID", &R::UtilID), fStr<R>("UtilName", &R::UtilName),
          fInt<R>("UtilOccp", &R::UtilOccp), fInt<R>("UpGold", &R::UpGold), fInt<R>("MinGold", &R::MinGold),
          fInt<R>("MaxGold", &R::MaxGold), fInts<R>("OccpID", &R::OccpID))
HL_FIELDS(GameHoseGold, fInt<R>("ID", &R::ID), fStr<R>("Occp", &R::Occp), fInt<R>("OccpStats", &R::OccpStats),
          fInts<R>("OccpGold", &R::OccpGold))
HL_FIELDS(GameEvent, fInt<R>("ID", &R::ID), fInt<R>("EventType", &R::EventType), fInt<R>("Conditions", &R::Conditions),
          fInt<R>("ConditionsTow", &R::ConditionsTow), fStr<R>("Title", &R::Title),
          fStr<R>("EventText", &R::EventText), fInts<R>("BAds", &R::BAds), fStrs<R>("EventOptions", &R::EventOptions),
          fInts<R>("Chance", &R::Chance), fInts<R>("EventSkip", &R::EventSkip),
          fStrs<R>("ResultIndex1", &R::ResultIndex1), fStrs<R>("ResultIndex2", &R::ResultIndex2),
          fStrs<R>("ResultIndex3", &R::ResultIndex3), fStrs<R>("ResultIndex4", &R::ResultIndex4),
          fStrs<R>("ResultIndex5", &R::ResultIndex5), fStrs<R>("ResultIndex6", &R::ResultIndex6),
          fStrs<R>("ResultIndex7", &R::ResultIndex7), fStrs<R>("ResultIndex8", &R::ResultIndex8),
          fInts<R>("EventChance", &R::EventChance))
HL_FIELDS(GameEventChance, fInt<R>("ID", &R::ID), fStr<R>("Disc", &R::Disc), fInt<R>("Chance", &R::Chance),
          fInts<R>("ChanceNumber", &R::ChanceNumber), fInts<R>("Stats", &R::Stats),
          fInt<R>("Operation", &R::Operation), fStr<R>("OperationMode", &R::OperationMode))
HL_FIELDS(GameEventCost, fInt<R>("ID", &R::ID), fStr<R>("Disc", &R::Disc), fInts<R>("Section", &R::Section))
HL_FIELDS(GameTriggerChance, fInt<R>("ID", &R::ID), fInts<R>("YearSection", &R::YearSection),
          fInt<R>("ConditionsOne", &R::ConditionsOne), fInt<R>("ConditionsTwo", &R::ConditionsTwo),
          fInt<R>("ConditionsThree", &R::ConditionsThree), fInt<R>("ConditionsFour", &R::ConditionsFour),
          fInt<R>("ConditionsFive", &R::ConditionsFive), fInt<R>("ConditionsSix", &R::ConditionsSix),
          fInts<R>("EventType", &R::EventType), fInts<R>("EventChance", &R::EventChance))
HL_FIELDS(GameEventStats, fInt<R>("ID", &R::ID), fInts<R>("RoleStatsOne", &R::RoleStatsOne),
          fInts<R>("RoleStatsTwo", &R::RoleStatsTwo), fInts<R>("RoleStatsThree", &R::RoleStatsThree),
          fInts<R>("RoleStatsFour", &R::RoleStatsFour), fInts<R>("RoleStatsFive", &R::RoleStatsFive),
          fInts<R>("RoleStatsSix", &R::RoleStatsSix), fInts<R>("RoleStatsSeven", &R::RoleStatsSeven))
HL_FIELDS(GameLanguage, fInt<R>("ID", &R::ID), fStr<R>("NameStr", &R::NameStr),
          fStr<R>("ChineseSimplified", &R::ChineseSimplified), fStr<R>("ChineseTraditional", &R::ChineseTraditional),
          fStr<R>("English", &R::English))
HL_FIELDS(GameLoveEvent, fInt<R>("ID", &R::ID), fStr<R>("Title", &R::Title), fStrs<R>("EventText", &R::EventText),
          fStr<R>("EventResult", &R::EventResult), fInt<R>("EventCost", &R::EventCost))
HL_FIELDS(GameSave, fInt<R>("ID", &R::ID), fInt<R>("UnLock", &R::UnLock), fInt<R>("Money", &R::Money))
HL_FIELDS(GameAcheve, fInt<R>("ID", &R::ID), fStr<R>("AcheveTitle", &R::AcheveTitle),
          fStr<R>("AcheveText", &R::AcheveText), fInt<R>("AcheveType", &R::AcheveType),
          fInt<R>("AcheveNum", &R::AcheveNum))

#undef HL_FIELDS



}  // namespace hl
