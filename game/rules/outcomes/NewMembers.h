#pragma once
// The results that bring a person into the family: the births of a delivery
// and the wedding that keeps the spouse. The outcome handlers act on them and
// the greedy player values them, so both read the same rule.
namespace hl {

// `resultIndex` is 1..8: option k's lists are 2k+1 and 2k+2.
bool BringsBirths(int eventId, int resultIndex);
bool KeepsSpouse(int eventId, int resultIndex);

}  // namespace hl
