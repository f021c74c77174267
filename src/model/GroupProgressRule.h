#pragma once

namespace game {

// The completion of a group of cards as the album writes it, for every count that is sent or
// acted on: one rule, so a percent of 100 always means every card is owned.
namespace GroupProgressRule {

// owned of total as a whole percent, halves to the even neighbour; at least 1 once a card is
// owned, and 100 only with every card owned (199 of 200 reads 99). 0 without cards or with a
// negative count.
int Percent(int owned, int total);
// The same, rounded up (5 of 8 reads 63); still 100 only with every card owned.
int PercentRoundedUp(int owned, int total);
// Every card owned; a group without cards is never complete.
bool IsComplete(int owned, int total);

}  // namespace GroupProgressRule

}  // namespace game
