#pragma once

namespace game {

class FeatureRegistry;

// The trade and auction screens over their plain placeholders.
void RegisterMarketContent();
// What the market borrows of the album and the friends' cards (the trade pickers' lists), and
// the direct trade it offers other users' profiles, in the world's registry.
void OfferMarketContent(FeatureRegistry& registry);

}  // namespace game
