#include "src/store/StoreHubEntries.h"

#include "src/core/hub/GameManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/store/Box.h"
#include "src/store/ADSBannersView.h"
#include "src/store/AdsHelper.h"
#include "src/store/DealItem.h"
#include "src/store/StoreDealTemplates.h"
#include "src/store/OfferWallView.h"
#include "src/store/InventoryPackHubEntries.h"
#include "src/store/StorePanelTemplates.h"
#include "src/store/StorePopUpTemplates.h"
#include "src/store/StorePopUps.h"
#include "src/store/VIPManager.h"

#include "engine/resources/Resources.h"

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

// A reward box under the scene's top canvas; done runs when it ends, or at once without one.
void OpenRewardBox(CommonRewardType type, std::shared_ptr<engine::Sprite> image, std::function<void()> done) {
    GameManager* hub = GameManager::GetInstance();
    SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    engine::GameObject* object =
        scene && scene->topCanvas ? engine::Resources::Instantiate(Box::REWARD_PATH, scene->topCanvas.get()) : nullptr;
    Box* box = object ? object->GetComponent<Box>() : nullptr;
    if (!box) {
        if (done) done();  // no box to show: the caller still hears the end
        return;
    }
    box->SetViewForBox(type, std::move(image), std::move(done));
}

}  // namespace

void RegisterStoreWithHub(HubFeatures& features) {
    features.onInitialize.push_back(AttachVip);
    features.onInitialize.push_back(AttachAds);
    features.registerTemplates.push_back(RegisterStorePopUpTemplates);
    features.registerTemplates.push_back(RegisterStorePanelTemplates);
    features.registerTemplates.push_back(RegisterStoreViewTemplate);
    features.registerTemplates.push_back(RegisterOfferWallTemplate);
    features.registerTemplates.push_back(RegisterDealTemplates);
    features.GetHomeDeal = DealItem::FetchHomeDeal;
    features.CreateHomeDealItem = DealItem::Create;
    features.IsUserVIPEnabled = VIPManager::IsUserVIPEnabled;
    features.StartVIP = [](const RemainingTime& time) {
        if (VIPManager* vip = VIPManager::Instance()) vip->StartVIP(time, true);
    };
    features.ShowPackPopUp = StorePopUps::ShowPackPopUp;
    features.OpenRewardBox = OpenRewardBox;
    features.ShowCoinsPopUp = StorePopUps::ShowCoinsPopUp;
    features.EnableVIPBannerItem = [](engine::GameObject& panel) {
        if (auto* banners = panel.GetComponent<ADSBannersView>()) banners->EnableVIPItem();
    };
    RegisterInventoryPacksWithHub(features);
}

}  // namespace game
