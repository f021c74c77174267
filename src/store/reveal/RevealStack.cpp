/*
 * Computes where reveal cards stand and how they are layered, as pure functions without state.
 */
#include "src/store/reveal/RevealStack.h"

namespace game::RevealStack {

int NextPosition(int position, bool odd) {
    const int side = odd ? 1 : 2;
    const int back = odd ? 3 : 4;
    if (position == back) return side;
    if (position == side) return 0;
    if (position == 0) return back;
    // Cards of the side not feeding the front stay put: 2 and 4 on an odd step.
    return position;
}

int DealPosition(int nextIndex) { return nextIndex % 2 != 0 ? 3 : 4; }

int SortingOrder(int index) { return 6 - index; }

}  // namespace game::RevealStack
