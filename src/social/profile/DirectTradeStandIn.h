#pragma once

#include "src/model/BidUserDetails.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// Holds the place of the trade composer until trading is built: the screen a profile's trade
// button opens, naming the counterpart of the direct trade.
class DirectTradeStandIn : public engine::Behaviour {
public:
    void Initialize(const BidUserDetails& counterpart, ETradeType tradeType);

    BidUserDetails counterpart;
    ETradeType tradeType = ETradeType::direct;
    engine::Ref<engine::Text> counterpartText;  // set by the template
};

}  // namespace game
