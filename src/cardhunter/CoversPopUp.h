#pragma once

#include "src/core/hub/HubFeatures.h"

namespace game {

// The covers offers the hub's pack pop-up shows for card-hunter packs.
struct CoversPopUp {
    // Fills the hub's covers pop-up entry and its template.
    static void Register(HubFeatures& features);

    static void Show(PackPopUpRequest request);
    // Sizes the pop-up's frame for one offer or several.
    static void AdjustSizeOfComboPopup(int count, engine::GameObject& popUp);
};

}  // namespace game
