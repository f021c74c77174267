#pragma once

#include "src/core/services/PopUps.h"
#include "src/model/CoverType.h"
#include "src/model/PackDetail.h"

#include <functional>
#include <string>

namespace game {

// What the pack pop-up is asked to list (GameManager::ShowPopUp).
struct PackPopUpRequest {
    std::string drivenFrom;
    std::string collection_id;
    bool isChaseCard = false;
    EPackType packType = EPackType::Regular;
    std::function<void()> callback;
    CoverType coverType = CoverType::none;
    std::string groupId;
    bool isGuestPack = false;
};

// The store's pop-ups: the pack list and the coins list.
class StorePopUpOffers {
public:
    virtual void ShowPackPopUp(PackPopUpRequest request) = 0;
    virtual void ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section,
                                std::function<void()> callback) = 0;

protected:
    ~StorePopUpOffers() = default;
};

// The covers offers for card-hunter packs.
class CoversPopUpOffer {
public:
    virtual void ShowCoversPopUp(PackPopUpRequest request) = 0;

protected:
    ~CoversPopUpOffer() = default;
};

}  // namespace game
