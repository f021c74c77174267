#pragma once

namespace game {

class FeatureRegistry;

// What the collection offers the other features: its card views and the open album's counters.
void OfferCollection(FeatureRegistry& registry);

}  // namespace game
