#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/market/trade/TradeRecords.h"
#include "src/model/TradeResponse.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

// The six screens of the trade-match composer.
enum class TradeMatchScreen {
    CardIWant = 0,
    CardIGive = 1,
    CardIWantRevamp = 2,
    CardIGiveRevamp = 3,
    CardIWantCounter = 4,
    CardIGiveCounter = 5
};

// The trade-match composer as the create tab and the trade rows open it.
class TradeMatchView : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/TradeMatch/TradeMatchPanel";
    // cardsDetail is shared by every screen of one composition; response is the trade being
    // revised or countered, none for a new trade match; friend_id empty for a new one.
    virtual void SetData(TradeMatchScreen screenType, std::shared_ptr<TradeMatchCardsDetail> cardsDetail,
                         const std::optional<TradeResponse>& response, const std::string& friend_id) = 0;
};

// Opens the composer as a sub-screen over the trade scene; false when it cannot be made.
bool OpenTradeMatch(TradeMatchScreen screenType, std::shared_ptr<TradeMatchCardsDetail> cardsDetail,
                    const std::optional<TradeResponse>& response, const std::string& friend_id);

}  // namespace game
