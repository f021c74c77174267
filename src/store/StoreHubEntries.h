#pragma once

#include "src/core/hub/HubFeatures.h"

namespace game {

// Fills the hub's entries the store answers: the VIP countdown and status, the pack and coins
// pop-ups with their templates, and the VIP item of the promotion banners.
void RegisterStoreWithHub(HubFeatures& features);

}  // namespace game
