#pragma once

#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The private chat history as the trade rows read it. Offered in the world's FeatureRegistry
// by the chat feature; it answers false while no chat client exists.
class TradeChatHistory {
public:
    virtual ~TradeChatHistory() = default;
    // An unread trade-chat message about tradeId from counterpartId is in the history.
    virtual bool HasUnreadTradeMessage(const std::string& counterpartId, const std::string& tradeId) const = 0;
};

// The one-to-one chat as the trade chat uses it. Offered by the chat feature; every call is
// harmless while no chat client exists.
class TradeChatClient {
public:
    using PrivateMessage =
        std::function<void(const std::string& channelName, const std::string& sender, const std::string& message)>;
    using History = std::function<void(bool ok, std::vector<std::string> messages)>;

    virtual ~TradeChatClient() = default;
    // Private messages while the handle lives; an empty handle without a chat client.
    virtual engine::Subscription OnPrivateMessage(PrivateMessage handler) = 0;
    virtual void SendPrivateMessage(const std::string& userId, const std::string& message, bool webhook) = 0;
    // The server's history of usersId ("own id/partner id"): message texts, oldest first; done
    // runs once.
    virtual void GetPrivateChatHistory(const std::string& usersId, History done) = 0;
    // Drops from the client's history with partnerId every text that contains tradeId.
    virtual void RemoveTradeMessages(const std::string& partnerId, const std::string& tradeId) = 0;
};

// The signed-in user's friends, a page at a time, as the trade's partner picker reads them.
// Offered by the social feature.
class FriendList {
public:
    // ok false for a failed page; searchKey is the key the page was asked for.
    using Page = std::function<void(bool ok, std::vector<UserDetailsResponseModel> users, std::string searchKey)>;

    virtual ~FriendList() = default;
    // Pages from 0; done runs once.
    virtual void GetFriendsList(int pageNo, int limit, const std::string& searchKey, Page done) = 0;
};

}  // namespace game
