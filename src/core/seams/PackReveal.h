#pragma once

#include "src/model/Card.h"
#include "src/model/CommonRewardType.h"
#include "src/model/PackDetail.h"

#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// The store's pack reveal and box opening, for packs won or opened outside the store.
class PackReveal {
public:
    // Each goes under parent and runs done once when it ends; false when none could be made.
    // packId names the reveal's two cached pictures, which go when it ends.
    virtual bool ShowPackReveal(engine::GameObject& parent, std::shared_ptr<engine::Sprite> full,
                                std::shared_ptr<engine::Sprite> strip, std::vector<Card> cards,
                                const std::string& packId, std::function<void()> done) = 0;
    virtual bool ShowBoxOpening(engine::GameObject& parent, std::vector<PackDetail> packs,
                                std::function<void()> done) = 0;
    // The reward box of kind (a pack, box, covers or sleeves) under parent, with image on its covers
    // (none: the box's own art); done (may be empty) runs once the box has closed.
    virtual bool ShowRewardBox(engine::GameObject& parent, CommonRewardType kind, std::shared_ptr<engine::Sprite> image,
                               std::function<void()> done) = 0;
    // The reveal of an opened pack under parent: its two pictures, then its cards; onEnd (may be
    // empty) runs once the reveal has ended.
    virtual void ShowPackCardsReveal(std::vector<Card> cards, const PackDetail& pack, engine::GameObject& parent,
                                     std::function<void()> onEnd) = 0;

protected:
    ~PackReveal() = default;
};

// What the home's free-pack tile asks of the home screen that holds it; an empty entry is skipped.
struct FreePackTileHost {
    std::function<void(bool)> SetCanClaimRewards;
    // The banner strip and the deal tile go while a reveal is on screen and come back after it.
    std::function<void()> HideBannersAndDeal;
    std::function<void()> ShowBannersAndDeal;
    // The home header from the held user record.
    std::function<void()> UpdateUserDetails;
};

// The store's free-pack tile on the home screen.
class FreePackTile {
public:
    // The tile under parent, null without one.
    virtual engine::GameObject* CreateFreePackTile(engine::GameObject& parent) = 0;
    // Its countdown (re)started for the host.
    virtual void SetFreePackTimer(engine::GameObject& tile, FreePackTileHost host) = 0;

protected:
    ~FreePackTile() = default;
};

// The number of the user's unopened packs (the store's owned-pack list, "0" and 100).
class OwnedPacks {
public:
    virtual void CountOwnedPacks(std::function<void(bool success, int count)> done) = 0;

protected:
    ~OwnedPacks() = default;
};

// The store's deal on the home screen.
class HomeDeal {
public:
    // Whether it came, its id and "deals_expires".
    virtual void GetHomeDeal(std::function<void(bool ok, const std::string& dealId, std::int64_t dealsExpires)> done) = 0;
    // Its hidden tile under parent; null without a deal.
    virtual engine::GameObject* CreateHomeDealItem(engine::GameObject& parent) = 0;

protected:
    ~HomeDeal() = default;
};

}  // namespace game
