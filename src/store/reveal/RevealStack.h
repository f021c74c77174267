#pragma once

namespace game {

// Where the cards of a pack reveal stand: five positions, 0 the front card, 1 and 3 one side
// stack, 2 and 4 the other; the two stacks feed the front in turn.
namespace RevealStack {

constexpr int POSITIONS = 5;

// A card's position once the front card has gone: an odd step feeds the front from the first
// stack (3 to 1, 1 to 0, 0 to 3), an even one from the second (4 to 2, 2 to 0, 0 to 4).
int NextPosition(int position, bool odd);
// Where the card at nextIndex is dealt into the view just freed: 3 when odd, 4 when even.
int DealPosition(int nextIndex);
// The drawing order of view index: the first view in front.
int SortingOrder(int index);

}  // namespace RevealStack

}  // namespace game
