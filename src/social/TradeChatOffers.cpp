/*
 * Adapts the social chat client and web calls to the interfaces the trade screens use. The three
 * adapters hold no state: each call looks up the current chat controller or API handler, so they
 * keep working when the controller is replaced. When either is absent, queries answer false, sends
 * and removals do nothing, and requests report failure through their callback.
 */
#include "src/social/TradeChatOffers.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/TradeChat.h"
#include "src/social/chat/ChatAPI.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/chat/SocialChatSession.h"
#include "src/social/net/SocialAPI.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

ChatController* Chat() { return SocialChatSession::ControllerOf(); }

// Only what the other party wrote about the trade counts: the viewer's own messages are read.
class HistoryOfTrades final : public TradeChatHistory {
public:
    bool HasUnreadTradeMessage(const std::string& counterpartId, const std::string& tradeId) const override {
        const ChatController* chat = Chat();
        if (!chat || counterpartId.empty() || tradeId.empty()) return false;
        const auto held = chat->privateChatHistory.find(counterpartId);
        if (held == chat->privateChatHistory.end()) return false;
        // Texts that do not parse are skipped, and the search stops at the first match. No read
        // mark is consulted: a matching message counts for as long as it stays in the history.
        return std::any_of(held->second.begin(), held->second.end(), [&](const std::string& text) {
            const std::optional<ChatModel> model = TryParseRecord<ChatModel>(text);
            return model && model->tradeChat && !model->userBlocked && model->tradeId == tradeId &&
                   model->otheruserId == counterpartId;
        });
    }
};

class PrivateChat final : public TradeChatClient {
public:
    engine::Subscription OnPrivateMessage(PrivateMessage handler) override {
        ChatController* chat = Chat();
        // Without a client the handler is dropped and the subscription is empty; the caller has to
        // subscribe again once there is one.
        if (!chat) return {};
        // The controller raises this event before it adds the message to privateChatHistory, so a
        // handler that reads the history does not find it yet. Echoes of the user's own messages
        // arrive here too.
        return chat->privateMessgeRecived.Subscribe(
            [handler = std::move(handler)](std::string channel, std::string sender, std::string message) {
                handler(channel, sender, message);
            });
    }
    void SendPrivateMessage(const std::string& userId, const std::string& message, bool webhook) override {
        if (ChatController* chat = Chat()) chat->SendPrivateMessage(userId, message, webhook);
    }
    void GetPrivateChatHistory(const std::string& usersId, History done) override {
        APIHandler* api = GameServices::Current().api();
        // The callback runs before this call returns, so the caller must be ready for the answer
        // when it asks.
        if (!api) return done(false, {});
        ChatAPI(api).GetPrivateChatHistory(usersId, [done = std::move(done)](bool ok, std::optional<ChatChistory> reply) {
            // A successful reply without a body also counts as a failure.
            if (!ok || !reply) return done(false, {});
            done(true, std::move(reply->data));
        });
    }
    void RemoveTradeMessages(const std::string& partnerId, const std::string& tradeId) override {
        ChatController* chat = Chat();
        // An empty id is found in every text and would erase the partner's whole history.
        if (!chat || tradeId.empty()) return;
        const auto held = chat->privateChatHistory.find(partnerId);
        if (held == chat->privateChatHistory.end()) return;
        // Searches the raw message text without parsing it. The partner's entry stays in the map
        // even if no message is left.
        std::erase_if(held->second, [&](const std::string& text) { return text.find(tradeId) != std::string::npos; });
    }
};

class Friends final : public FriendList {
public:
    void GetFriendsList(int pageNo, int limit, const std::string& searchKey, Page done) override {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, {}, searchKey);
        // The reply's search key is passed on, so the caller can tell which search a page answers;
        // the reply's number is dropped.
        SocialAPI(api).GetFriendsList(pageNo, limit, searchKey,
                                      [done = std::move(done)](bool ok, std::vector<UserDetailsResponseModel> users, int,
                                                               std::string key) { done(ok, std::move(users), std::move(key)); });
    }
};

}  // namespace

void OfferTradeChat(FeatureRegistry& registry) {
    // Built once and kept until the program ends, so a repeated call offers the same objects.
    static HistoryOfTrades history;
    static PrivateChat chat;
    static Friends friends;
    registry.Offer<TradeChatHistory>(history, "social");
    registry.Offer<TradeChatClient>(chat, "social");
    registry.Offer<FriendList>(friends, "social");
}

}  // namespace game
