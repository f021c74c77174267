#pragma once

#include "src/model/BidUserDetails.h"
#include "src/model/TradeResponse.h"

#include "src/core/navigation/MosvalBase.h"

#include <optional>
#include <vector>

namespace game {

// The trade composer as the trade rows and the create tab start it.
class TradeComposer : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/OpenTradePanel";
    // An offer on trade; partner is the viewer's earlier offer or the trade's other party.
    virtual void Initialize(const TradeResponse& trade, const BidUserDetails& partner, ETradeType tradeType) = 0;
    // A new trade: open without a partner, direct with one.
    virtual void InitializeNew(const std::optional<BidUserDetails>& partner, ETradeType tradeType) = 0;
};

// Opens the composer as a sub-screen for trade with partner; false when it cannot be made.
bool OpenComposer(const TradeResponse& trade, const BidUserDetails& partner, ETradeType tradeType);
// Opens the composer for a new trade.
bool OpenNewTradeComposer(const std::optional<BidUserDetails>& partner, ETradeType tradeType);

// The cards an accepted trade match brought, in a pop-up over the screens.
void ShowNewCardsPopup(const std::vector<Card>& cards);

}  // namespace game
