#include "src/HubWiring.h"

#include "src/cardhunter/CoversPopUp.h"
#include "src/collection/AlbumView.h"
#include "src/collection/BigCardView.h"
#include "src/collection/CardBackView.h"
#include "src/collection/CardFaceTemplate.h"
#include "src/collection/CardFaceView.h"
#include "src/collection/CardViewPanel.h"
#include "src/collection/CardViewTemplates.h"
#include "src/collection/StreamVideo.h"
#include "src/home/HomeView.h"
#include "src/core/GameServices.h"
#include "src/core/hub/HubFeatures.h"
#include "src/home/HomeHubEntries.h"
#include "src/social/SocialHubEntries.h"
#include "src/store/Box.h"
#include "src/store/StoreHubEntries.h"
#include "src/store/StorePackAnimationHandler.h"
#include "src/store/VIPManager.h"
#include "src/model/PackDetail.h"
#include "src/net/APIHandler.h"
#include "src/home/HomeAPI.h"
#include "src/social/notifications/NotificationAPI.h"
#include "src/store/StoreAPI.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

namespace {

// The album's card views lent to the pack reveal.
void LendCardViews(HubFeatures& features) {
    features.BuildCardFace = [](engine::GameObject& parent, float width, float height) -> engine::GameObject* {
        engine::TemplateBuilder b;
        const CardFaceParts parts = BuildCardFace(b, parent, "Face", {width, height}, true);
        auto& video = parts.view->picture->gameObject().AddComponent<StreamVideo>();
        video.image = parts.view->picture;
        return parts.root;
    };
    features.ShowCardFace = [](engine::GameObject& face, const Card& card) {
        auto* view = face.GetComponent<CardFaceView>();
        if (!view) return;
        view->SetCard(card);
        auto* video = view->picture ? view->picture->gameObject().GetComponent<StreamVideo>() : nullptr;
        if (card.is_video && video) return video->StartStreaming(card.video_url, nullptr);
        if (!card.thumb_image_url.empty()) view->LoadPicture(card.thumb_image_url);
    };
    features.BuildCardBack = [](engine::GameObject& parent) -> engine::GameObject* {
        engine::TemplateBuilder b;
        return &BuildCardBack(b, parent);
    };
    features.ShowCardBack = [](engine::GameObject& back, const Card& card) {
        if (auto* view = back.GetComponent<CardBackView>()) view->SetView(card);
    };
    features.ShowCardBackDetails = [](engine::GameObject& back, const CardBackDetail& detail) {
        if (auto* view = back.GetComponent<CardBackView>()) view->SetCardBackDetails(detail);
    };
    features.RecountOpenAlbum = [] {
        AlbumView* album = engine::GameObject::FindObjectOfType<AlbumView>();
        if (album) album->GetCounterForCollectionAndSubCollection();
        return album != nullptr;
    };
    features.RecountOpenAlbumGroups = [](const std::vector<UnlockedGroups>& groups, const std::string& collectionId) {
        AlbumView* album = engine::GameObject::FindObjectOfType<AlbumView>();
        if (album) album->GetCounterForDynamicCollectionAndSubCollection(groups, collectionId);
        return album != nullptr;
    };
    features.ShowHomeBanners = [] {
        HomeView* home = engine::GameObject::FindObjectOfType<HomeView>();
        if (!home) return;
        if (home->bannerAdsPanel) home->bannerAdsPanel->SetActive(true);
        if (home->dealItem) home->dealItem->SetActive(true);
    };
}

}  // namespace

void RegisterFeaturesWithHub() {
    HubFeatures::Reset();
    HubFeatures& features = HubFeatures::Instance();
    // In this order: the VIP countdown is made before the achievements and the notifications.
    RegisterStoreWithHub(features);
    RegisterHomeWithHub(features);
    RegisterSocialWithHub(features);
    CoversPopUp::Register(features);
    LendCardViews(features);
    features.CheckUserVIP = [] {
        if (VIPManager* vip = VIPManager::Instance()) vip->CheckUserVIP();
    };
    features.GetNotificationsCount = [](const std::string& userId, std::function<void(bool, int)> done) {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, 0);
        NotificationAPI(api).GetNotificationsCount(userId, std::move(done));
    };
    // Packs and boxes won on the spin wheel open as the store opens its own.
    features.ShowPackReveal = [](engine::GameObject& parent, std::shared_ptr<engine::Sprite> full,
                                 std::shared_ptr<engine::Sprite> strip, std::vector<Card> cards, const std::string& packId,
                                 std::function<void()> done) {
        engine::GameObject* reveal = engine::Resources::Instantiate(StorePackAnimationHandler::PATH, &parent);
        auto* handler = reveal ? reveal->GetComponent<StorePackAnimationHandler>() : nullptr;
        if (!handler) return false;
        handler->SetPackImages(std::move(full), std::move(strip), std::move(cards), "Purchase", 0, false, std::move(done),
                               nullptr, packId);
        return true;
    };
    features.ShowBoxOpening = [](engine::GameObject& parent, std::vector<PackDetail> packs, std::function<void()> done) {
        engine::GameObject* object = engine::Resources::Instantiate(Box::PATH, &parent);
        auto* box = object ? object->GetComponent<Box>() : nullptr;
        if (!box) return false;
        box->mCallBack = std::move(done);
        box->SetView(packs, "", 0, nullptr);
        return true;
    };
    features.ClaimOfferWallCurrency = [](std::function<void(bool, std::optional<Score>)> done) {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, std::nullopt);
        HomeAPI(api).ClaimOfferWallCurrency(std::move(done));
    };
    features.ShowBigCard = [](engine::GameObject& panel, const Card& card) {
        if (auto* view = panel.GetComponent<BigCardView>()) view->SetData(card, true, false, false);
    };
    // Packs opened in the store: the open card lists re-read their cards.
    features.RefreshCardList = [] {
        for (CardViewPanel* panel : engine::GameObject::FindObjectsOfType<CardViewPanel>()) panel->RefreshData();
    };
    // The album's inventory badge: the user's unopened packs.
    AlbumView::ownedPackCount = [](std::function<void(bool, int)> done) {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, 0);
        StoreAPI(api).GetUserPacks("0", 100, [done](bool ok, std::vector<PackDetail>, int count, bool) { done(ok, count); });
    };
    // An owned pack opened from the album's INVENTORY tab: the album's counters and badge follow.
    features.OwnedPackOpened = [] {
        if (auto* album = engine::GameObject::FindObjectOfType<AlbumView>()) {
            album->GetCounterForCollectionAndSubCollection();
            album->SetInventoryPacksCount(album->mInventorPacksCount - 1);
        }
    };
}

}  // namespace game
