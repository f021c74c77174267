#pragma once

#include "src/model/Card.h"
#include "src/model/CoverType.h"
#include "src/model/PackDetail.h"
#include "src/model/DailyRewardsStatus.h"
#include "src/model/PackDetail.h"
#include "src/model/RemainingTime.h"
#include "src/model/Score.h"
#include "src/core/hub/HubTypes.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class ChatSession;
class GameManager;
struct Card;
struct CardBackDetail;
struct UnlockedGroups;
enum class CommonRewardType;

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

// What the home's free-pack tile asks of the home screen that holds it; an empty entry is skipped.
struct FreePackTileHost {
    std::function<void(bool)> SetCanClaimRewards;
    // The banner strip and the deal tile go while a reveal is on screen and come back after it.
    std::function<void()> HideBannersAndDeal;
    std::function<void()> ShowBannersAndDeal;
    // The home header from the held user record.
    std::function<void()> UpdateUserDetails;
};

// What the features give the hub, so that the hub never names a feature. Content fills it
// once at start; each feature's own file says what it puts here. An empty entry is skipped.
struct HubFeatures {
    // Run by GameManager::Initialize, once per run, in the order given (VIP, achievements,
    // notifications). Each adds what the feature keeps on the hub's object.
    std::vector<std::function<void(GameManager&)>> onInitialize;
    // Run once when the first scene makes the hub (the push service object).
    std::vector<std::function<void()>> onCreateHub;
    // Templates the hub's services need from its first frame on.
    std::vector<std::function<void()>> registerTemplates;

    // Push: registration when the game starts, and the launch payload of a notification.
    std::function<void()> RegisterDeviceForPushNotifications;
    std::function<void()> DidLaunchedFromRemoteNotification;

    // VIP status.
    std::function<bool()> IsUserVIPEnabled;
    std::function<void(const RemainingTime& time)> StartVIP;
    // Replaces the VIP time left with the server's (the home screen's start).
    std::function<void()> CheckUserVIP;

    // Store pop-ups: the pack list (or the covers offers for card-hunter packs) and the coins list.
    std::function<void(PackPopUpRequest request)> ShowPackPopUp;
    std::function<void(PackPopUpRequest request)> ShowCoversPopUp;
    std::function<void(const std::string& drivenFrom, const std::string& section, std::function<void()> callback)>
        ShowCoinsPopUp;

    // The store's pack reveal and box opening, for packs won outside the store (the spin wheel):
    // each goes under parent and runs done once when it ends; false when none could be made.
    // packId names the reveal's two cached pictures, which go when it ends.
    std::function<bool(engine::GameObject& parent, std::shared_ptr<engine::Sprite> full,
                       std::shared_ptr<engine::Sprite> strip, std::vector<Card> cards, const std::string& packId,
                       std::function<void()> done)>
        ShowPackReveal;
    std::function<bool(engine::GameObject& parent, std::vector<PackDetail> packs, std::function<void()> done)>
        ShowBoxOpening;
    // The album's big card on a panel made from its template: shows card there, bottom panel hidden.
    std::function<void(engine::GameObject& panel, const Card& card)> ShowBigCard;

    // The daily bonus of the home screen, and the VIP item of its promotion banners.
    std::function<void()> CallDailyBonusRemainingTimeAPI;
    std::function<void(std::function<void(const DailyRewardsStatus&)> callback)> CallDailyBonusUpdateAPI;
    std::function<void()> SetHomeVIPItem;
    // The store's promotion-banner view on panel shows its VIP item.
    std::function<void(engine::GameObject& panel)> EnableVIPBannerItem;

    // The home deal: whether it came, its id and "deals_expires"; then its hidden tile under parent
    // (null without a deal).
    std::function<void(std::function<void(bool ok, const std::string& dealId, std::int64_t dealsExpires)>)> GetHomeDeal;
    std::function<engine::GameObject*(engine::GameObject& parent)> CreateHomeDealItem;
    // The user's count of unread notifications.
    std::function<void(const std::string& userId, std::function<void(bool ok, int count)>)> GetNotificationsCount;

    // Turns the user's advert balances into coins: the counters the server then holds.
    std::function<void(std::function<void(bool ok, std::optional<Score> score)>)> ClaimOfferWallCurrency;
    // The store's reveal of an opened pack under parent: the pack's two pictures, then its cards;
    // onEnd (may be empty) runs once the reveal has ended.
    std::function<void(std::vector<Card> cards, const PackDetail& pack, engine::GameObject& parent,
                       std::function<void()> onEnd)>
        ShowPackCardsReveal;
    // The store's free-pack tile under parent (null without one), and its countdown (re)started.
    std::function<engine::GameObject*(engine::GameObject& parent)> CreateFreePackTile;
    std::function<void(engine::GameObject& tile, FreePackTileHost host)> SetFreePackTimer;
    // The album, after an owned pack of its INVENTORY tab was opened: its counters again, one pack fewer.
    std::function<void()> OwnedPackOpened;
    // The onboarding tour's next step (the tour view of the scene).
    std::function<void()> NextOnBoardingStep;
    // The advert helper, for the home's video tile: opens the offer wall; tells of a video
    // watched to the end and of the offer wall closed. Empty while there are no adverts.
    std::function<void()> ShowOfferWall;
    std::function<engine::Subscription(std::function<void()> handler)> OnVideoWatched;
    std::function<engine::Subscription(std::function<void()> handler)> OnOfferWallClosed;

    // The chat session while a chat screen is open, for the user given.
    std::function<std::unique_ptr<ChatSession>(const std::string& userId)> MakeChatSession;

    // The album's card views, for screens outside the album (the pack reveal): a face or a back
    // built stretched over parent, and a card (or the back's statistics) shown on one built so.
    std::function<engine::GameObject*(engine::GameObject& parent, float width, float height)> BuildCardFace;
    std::function<void(engine::GameObject& face, const Card& card)> ShowCardFace;
    std::function<engine::GameObject*(engine::GameObject& parent)> BuildCardBack;
    std::function<void(engine::GameObject& back, const Card& card)> ShowCardBack;
    std::function<void(engine::GameObject& back, const CardBackDetail& detail)> ShowCardBackDetails;
    // The home screen's banner strip and deal tile shown again (a pack reveal has ended).
    std::function<void()> ShowHomeBanners;
    // A reward box opened under the scene's top canvas: its kind, its picture (may be null) and
    // what runs once when it ends (may be empty). It does not lock the screen.
    std::function<void(CommonRewardType type, std::shared_ptr<engine::Sprite> image, std::function<void()> done)> OpenRewardBox;
    // Bought packs were opened: an open album counts its collections again. With the groups a
    // VIP pack fills (and their collection), the album counts those; false when no album is open.
    std::function<bool()> RecountOpenAlbum;
    std::function<bool(const std::vector<UnlockedGroups>& groups, const std::string& collectionId)> RecountOpenAlbumGroups;
    // An open card list of a sub-collection re-reads its cards (packs were opened).
    std::function<void()> RefreshCardList;

    // The one set of the run; content fills it before the first scene.
    static HubFeatures& Instance();
    // Empties every entry (tests).
    static void Reset();
};

}  // namespace game
