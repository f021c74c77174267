/*
 * Joins the features to the hub: WireFeatures, handed to FeatureRegistry, offers a registry the
 * hub's start-up object and then what each feature lends the others, and the start-up object later
 * attaches store, home and social.
 */
#include "src/HubWiring.h"

#include "src/ContestWiring.h"
#include "src/MarketWiring.h"
#include "src/cardhunter/CoversPopUp.h"
#include "src/collection/CollectionOffers.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HubStartup.h"
#include "src/home/HomeOffers.h"
#include "src/social/SocialOffers.h"
#include "src/store/StoreOffers.h"

namespace game {

namespace {

// The features' long-lived parts, in this order: the VIP countdown is made before the
// achievements and the notifications.
class FeatureStartup final : public HubStartup {
public:
    void CreateHubObjects() override { CreateSocialHubObjects(); }
    void Initialize(engine::GameObject& hubObject) override {
        AttachStoreToHub(hubObject);
        AttachHomeToHub();
        AttachSocialToHub();
    }
};

void WireFeatures(FeatureRegistry& registry) {
    // Static because the registry is offered the object itself, which has to outlive this call. It
    // holds no state, so registries can share it.
    static FeatureStartup startup;
    registry.Offer<HubStartup>(startup, "root");
    OfferStore(registry);
    OfferHome(registry);
    OfferSocial(registry);
    OfferCollection(registry);
    OfferCardHunter(registry);
    OfferMarketContent(registry);
    OfferContestContent(registry);
}

}  // namespace

void RegisterFeaturesWithHub() { FeatureRegistry::SetWiring(WireFeatures); }

void RegisterFeatureHubTemplates() {
    RegisterStoreHubTemplates();
    RegisterCardHunterHubTemplates();
}

}  // namespace game
