#pragma once

#include "src/model/Card.h"

namespace engine {
class GameObject;
}

namespace game {

// The album's full card view as other features open it: over parent, bottom buttons hidden,
// shown as a card in a trade, not from a showcase. Offered in the world's FeatureRegistry.
class BigCardOpener {
public:
    virtual ~BigCardOpener() = default;
    // False when no full card could be shown.
    virtual bool OpenBigCard(engine::GameObject& parent, const Card& card) = 0;
};

// The private chat history as the trade rows read it. Offered in the world's FeatureRegistry
// while the chat client exists.
class TradeChatHistory {
public:
    virtual ~TradeChatHistory() = default;
    // An unread trade-chat message about tradeId from counterpartId is in the history.
    virtual bool HasUnreadTradeMessage(const std::string& counterpartId, const std::string& tradeId) const = 0;
};

}  // namespace game
