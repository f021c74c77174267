#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class FeatureRegistry;

// What the store offers the other features: VIP status, its pop-ups, the pack reveal and box
// opening, the home's free-pack tile and deal, the offer-wall claim and where it was entered from.
void OfferStore(FeatureRegistry& registry);
// The store's long-lived parts on the hub's object: the VIP countdown and the advert bridge.
void AttachStoreToHub(engine::GameObject& hubObject);
// The pop-up templates the hub's services need from its first frame on.
void RegisterStoreHubTemplates();

}  // namespace game
