#pragma once

#include "src/core/seams/PopUpOffers.h"

#include "engine/core/GameObject.h"

namespace game {

// The store's pop-ups the hub opens for every screen: the pack list and the coins list.
struct StorePopUps {
    static void ShowPackPopUp(PackPopUpRequest request);
    static void ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section,
                               std::function<void()> callback);
    // Sizes the pack pop-up's frame for one offer or several.
    static void AdjustSizeOfPopup(int count, engine::GameObject& popUp);
};

}  // namespace game
