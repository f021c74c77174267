#include "src/store/StoreHubEntries.h"

#include "src/core/hub/GameManager.h"
#include "src/store/ADSBannersView.h"
#include "src/store/AdsHelper.h"
#include "src/store/StorePanelTemplates.h"
#include "src/store/StorePopUpTemplates.h"
#include "src/store/StorePopUps.h"
#include "src/store/VIPManager.h"

namespace game {

namespace {

// The VIP countdown lives on the hub's object; log-out stops it.
void AttachVip(GameManager& hub) {
    VIPManager* vip = VIPManager::Instance();
    if (!vip) vip = &hub.gameObject().AddComponent<VIPManager>();
    vip->WatchLogout(hub);
}

// The advert bridge lives on the hub's object for the whole run.
void AttachAds(GameManager& hub) {
    if (!AdsHelper::Instance()) hub.gameObject().AddComponent<AdsHelper>();
}

}  // namespace

void RegisterStoreWithHub(HubFeatures& features) {
    features.onInitialize.push_back(AttachVip);
    features.onInitialize.push_back(AttachAds);
    features.registerTemplates.push_back(RegisterStorePopUpTemplates);
    features.registerTemplates.push_back(RegisterStorePanelTemplates);
    features.registerTemplates.push_back(RegisterStoreViewTemplate);
    features.IsUserVIPEnabled = VIPManager::IsUserVIPEnabled;
    features.StartVIP = [](const RemainingTime& time) {
        if (VIPManager* vip = VIPManager::Instance()) vip->StartVIP(time, true);
    };
    features.ShowPackPopUp = StorePopUps::ShowPackPopUp;
    features.ShowCoinsPopUp = StorePopUps::ShowCoinsPopUp;
    features.EnableVIPBannerItem = [](engine::GameObject& panel) {
        if (auto* banners = panel.GetComponent<ADSBannersView>()) banners->EnableVIPItem();
    };
}

}  // namespace game
