#pragma once

#include "src/model/BidUserDetails.h"
#include "src/model/TradeResponse.h"

#include "engine/core/Component.h"

#include <vector>

namespace game {

// The trade composer as the trade rows and the create tab start it.
class TradeComposer : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/OpenTradePanel";
    virtual void Initialize(const TradeResponse& trade, const BidUserDetails& partner, ETradeType tradeType) = 0;
};

// Opens the composer as a sub-screen for trade with partner; false when it cannot be made.
bool OpenComposer(const TradeResponse& trade, const BidUserDetails& partner, ETradeType tradeType);

// The cards an accepted trade match brought, in a pop-up over the screens.
void ShowNewCardsPopup(const std::vector<Card>& cards);

}  // namespace game
