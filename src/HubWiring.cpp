#include "src/HubWiring.h"

#include "src/cardhunter/CoversPopUp.h"
#include "src/core/hub/HubFeatures.h"
#include "src/home/HomeHubEntries.h"
#include "src/social/SocialHubEntries.h"
#include "src/store/StoreHubEntries.h"
#include "src/store/VIPManager.h"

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
}

}  // namespace game
