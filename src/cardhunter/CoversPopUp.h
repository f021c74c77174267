#pragma once

#include "src/core/seams/PopUpOffers.h"

#include "engine/core/GameObject.h"

namespace game {

class FeatureRegistry;

// The covers offers the hub's pack pop-up shows for card-hunter packs.
struct CoversPopUp final : CoversPopUpOffer {
    void ShowCoversPopUp(PackPopUpRequest request) override { Show(std::move(request)); }

    static void Show(PackPopUpRequest request);
    // Sizes the pop-up's frame for one offer or several.
    static void AdjustSizeOfComboPopup(int count, engine::GameObject& popUp);
};

// What card hunter offers the other features: the covers pop-up.
void OfferCardHunter(FeatureRegistry& registry);
// The pop-up's template, which the hub's services need from its first frame on.
void RegisterCardHunterHubTemplates();

}  // namespace game
