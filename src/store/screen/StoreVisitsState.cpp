/*
 * Keeps one visits state per world, in a holder created on first use.
 */
#include "src/store/screen/StoreVisitsState.h"

#include "engine/ui/PerWorld.h"

namespace game {

StoreVisitsState& StoreVisitsState::Current() {
    static engine::detail::PerWorld<StoreVisitsState> all;
    return all.Get();
}

}  // namespace game
