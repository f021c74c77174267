#pragma once

#include "src/core/hub/HubFeatures.h"

namespace game {

// Fills the entries through which the home screen opens packs: the pack reveal of a claimed
// pack, and the free-pack tile with its countdown.
void RegisterInventoryPacksWithHub(HubFeatures& features);

}  // namespace game
