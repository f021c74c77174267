#pragma once

#include "src/model/BidUserDetails.h"

namespace game {

// The trade composer as another user's profile starts a direct trade with that user. Offered
// in the world's FeatureRegistry by the trade feature.
class DirectTradeOpener {
public:
    virtual ~DirectTradeOpener() = default;
    // False when no composer could be opened.
    virtual bool OpenDirectTrade(const BidUserDetails& partner) = 0;
};

}  // namespace game
