#pragma once

#include "src/model/Card.h"

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace game {

struct CardBackDetail;
struct UnlockedGroups;

// The album's card views, for screens outside the album (the pack reveal, the spin wheel).
class CardViews {
public:
    // A face or a back built stretched over parent, and a card (or the back's statistics)
    // shown on one built so.
    virtual engine::GameObject* BuildCardFace(engine::GameObject& parent, float width, float height) = 0;
    virtual void ShowCardFace(engine::GameObject& face, const Card& card) = 0;
    virtual engine::GameObject* BuildCardBack(engine::GameObject& parent) = 0;
    virtual void ShowCardBack(engine::GameObject& back, const Card& card) = 0;
    virtual void ShowCardBackDetails(engine::GameObject& back, const CardBackDetail& detail) = 0;
    // The big card on a panel made from its template: shows card there, bottom panel hidden.
    virtual void ShowBigCard(engine::GameObject& panel, const Card& card) = 0;

protected:
    ~CardViews() = default;
};

// The open album and card lists, told that packs were opened.
class OpenAlbum {
public:
    // An open album counts its collections again; false when no album is open.
    virtual bool RecountOpenAlbum() = 0;
    // With the groups a VIP pack fills (and their collection), the album counts those.
    virtual bool RecountOpenAlbumGroups(const std::vector<UnlockedGroups>& groups, const std::string& collectionId) = 0;
    // Open card lists of a sub-collection re-read their cards.
    virtual void RefreshCardList() = 0;
    // An owned pack of the album's INVENTORY tab was opened: its counters again, one pack fewer.
    virtual void OwnedPackOpened() = 0;

protected:
    ~OpenAlbum() = default;
};

}  // namespace game
