#pragma once
// Event ids the code names (rows of the event table), instead of bare numbers.
namespace hl::event_id {

inline constexpr int Bankruptcy = 10129;   // the family is in debt without a loan
inline constexpr int EndOfFamily = 10132;  // nobody left, or debt with a running loan

}  // namespace hl::event_id
