#pragma once

namespace game {

class FeatureRegistry;

// What the contests borrow of the collection (the eligible grid's filter panel), in the world's
// registry.
void OfferContestContent(FeatureRegistry& registry);

}  // namespace game
