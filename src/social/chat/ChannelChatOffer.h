#pragma once

namespace game {

class FeatureRegistry;

// Offers the hub's chat client to the screens of one forum channel (ChannelChat).
void OfferChannelChat(FeatureRegistry& registry);

}  // namespace game
