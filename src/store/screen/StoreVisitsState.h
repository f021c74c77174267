#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

// Where the store was last entered from (the banner, the store icon), told by the other
// features and read as the store screen starts. One per world.
struct StoreVisitsState {
    explicit StoreVisitsState(engine::World&) {}
    static StoreVisitsState& Current();

    std::string storeDriven;
};

}  // namespace game
