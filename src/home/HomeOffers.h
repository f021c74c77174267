#pragma once

namespace game {

class FeatureRegistry;
class GameManager;

// What the home offers the other features: the daily bonus, its banners and its tour.
void OfferHome(FeatureRegistry& registry);
// The home's long-lived parts on the hub's object: the achievements.
void AttachHomeToHub(GameManager& hub);

}  // namespace game
