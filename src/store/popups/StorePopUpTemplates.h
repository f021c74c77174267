#pragma once

namespace game {

// Registers the pack-list pop-up, the coins pop-up and the VIP pop-up.
void RegisterStorePopUpTemplates();

}  // namespace game
