#pragma once

namespace game {

class FeatureRegistry;

// What social offers the trade screens: the unread trade messages of the private history, the
// private chat the trade chat rides on and the friend list of the partner picker.
void OfferTradeChat(FeatureRegistry& registry);

}  // namespace game
