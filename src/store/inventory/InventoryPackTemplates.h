#pragma once

namespace game {

// The album's INVENTORY panel of owned packs (over the album's own placeholder of that name)
// and the home's free-pack tile.
void RegisterInventoryPackTemplates();

}  // namespace game
