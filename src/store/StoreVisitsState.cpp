/*
 * Gives each world its own StoreVisitsState, through one static holder.
 */
#include "src/store/StoreVisitsState.h"

#include "engine/ui/PerWorld.h"

namespace game {

StoreVisitsState& StoreVisitsState::Current() {
    static engine::detail::PerWorld<StoreVisitsState> all;
    return all.Get();
}

}  // namespace game
