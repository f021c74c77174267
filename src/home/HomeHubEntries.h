#pragma once

#include "src/core/hub/HubFeatures.h"

namespace game {

// Fills the hub's entries the home feature answers: achievements and the daily bonus.
void RegisterHomeWithHub(HubFeatures& features);

}  // namespace game
