#pragma once
// The rows of the event table that the code treats by id rather than by type,
// named after what they are in the shipped table.
namespace hl::event_id {

// Fixed-age events of the yearly update.
inline constexpr int School1 = 10001;      // primary school
inline constexpr int School2 = 10002;      // middle school
inline constexpr int School3 = 10003;      // high school
inline constexpr int College = 10004;      // choosing a university
inline constexpr int ChooseJob = 10005;    // choosing a trade
inline constexpr int ChooseMajor = 10006;  // choosing a major
inline constexpr int FirstJob = 10007;     // graduation
inline constexpr int RetireOutside = 10117;
inline constexpr int RetireFamilyBusiness = 10249;  // hands the post in the family's shop on
inline constexpr int Promotion = 10138;
inline constexpr int PetDeath = 10246;

// Couples and children.
// Its participants share the income; its fifth result parts the couple.
inline constexpr int SharedInvestment = 10041;
inline constexpr int BabyBorn = 10048;     // lists its couple as a birth does
inline constexpr int NameTheBaby = 10050;  // the couple and their newest child
inline constexpr int EarlyBirth = 10247;
inline constexpr int PuppyGift = 10123;

// Work and money.
inline constexpr int LaidOff = 10080;
inline constexpr int JobInterview = 10081;  // opens the interview dialog
inline constexpr int EmployerFled = 10088;
inline constexpr int StableJobOffer = 10116;  // offered only to members earning below 1000
inline constexpr int LoanTerms = 10130;
inline constexpr int LoanPressure = 10131;
inline constexpr int HealthScam = 10248;  // settles as an investment

// The end of a life and of the family.
inline constexpr int OldAgeDeath = 10121;
inline constexpr int Bankruptcy = 10129;  // in debt without a loan; always recomputes its participants
inline constexpr int GameOver = 10132;    // nobody left, or debt with a running loan
inline constexpr int CrowdedHome = 10133;

}  // namespace hl::event_id
