#pragma once

namespace game {

class FeatureRegistry;

// What the home offers the other features: the daily bonus, its banners and its tour.
void OfferHome(FeatureRegistry& registry);
// The home's long-lived parts on the hub's object: the achievements.
void AttachHomeToHub();

}  // namespace game
