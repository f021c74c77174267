#include "src/HubWiring.h"

#include "src/cardhunter/CoversPopUp.h"
#include "src/collection/AlbumView.h"
#include "src/core/GameServices.h"
#include "src/core/hub/HubFeatures.h"
#include "src/home/HomeHubEntries.h"
#include "src/social/SocialHubEntries.h"
#include "src/store/StoreHubEntries.h"
#include "src/store/VIPManager.h"
#include "src/model/PackDetail.h"
#include "src/net/APIHandler.h"

namespace game {

void RegisterFeaturesWithHub() {
    HubFeatures::Reset();
    HubFeatures& features = HubFeatures::Instance();
    // In this order: the VIP countdown is made before the achievements and the notifications.
    RegisterStoreWithHub(features);
    RegisterHomeWithHub(features);
    RegisterSocialWithHub(features);
    CoversPopUp::Register(features);
    features.CheckUserVIP = [] {
        if (VIPManager* vip = VIPManager::Instance()) vip->CheckUserVIP();
    };
    features.GetNotificationsCount = [](const std::string& userId, std::function<void(bool, int)> done) {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, 0);
        api->GetNotificationsCount(userId, std::move(done));
    };
    // The album's inventory badge: the user's unopened packs.
    AlbumView::ownedPackCount = [](std::function<void(bool, int)> done) {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, 0);
        api->GetUserPacks("0", 100, [done](bool ok, std::vector<PackDetail>, int count, bool) { done(ok, count); });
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
