#pragma once
// Events the rules treat by id rather than by type.
namespace hl::event_ids {

inline constexpr int School1 = 10001, School2 = 10002, School3 = 10003, College = 10004;
inline constexpr int ChooseJob = 10005, ChooseMajor = 10006, FirstJob = 10007;
inline constexpr int Invest1 = 10041, Invest2 = 10048;  // 10048 also lists its couple as a birth does
inline constexpr int CoupleAndNewestChild = 10050;
inline constexpr int JobLoss1 = 10080, JobLoss2 = 10088;
inline constexpr int JobInterview = 10081;
inline constexpr int NeedsLowEconomy = 10116;  // offered only to members earning below 1000
inline constexpr int RetireOutside = 10117;
inline constexpr int OldAgeDeath = 10121;
inline constexpr int InDebt = 10129;  // always recomputes its participants
inline constexpr int GameOver = 10132;
inline constexpr int CrowdedHome = 10133;
inline constexpr int FamilyGift = 10247;

}  // namespace hl::event_ids
