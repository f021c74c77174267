/*
 * Serves the screens of a single forum channel from the shared chat client and the chat API.
 * Histories and flagged messages are fetched on request and handed over as plain message texts,
 * while live messages and connections come through subscriptions to the current controller.
 */
#include "src/social/chat/ChannelChatOffer.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ChannelChat.h"
#include "src/social/chat/ChatAPI.h"
#include "src/social/chat/ChatFlagBody.h"
#include "src/social/chat/ChatModel.h"
#include "src/social/chat/SocialChatSession.h"

#include <utility>

namespace game {

namespace {

class SocialChannelChat final : public ChannelChat {
public:
    void GetHistory(const std::string& channel, TextsCallback done) override {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, {});
        ChatAPI(api).GetForumChatHistory(channel, [done = std::move(done)](bool ok, std::optional<ChatChistory> history) {
            // Success needs both the flag and a body; a reply without one gives false and an empty
            // list.
            done(ok && history, history ? std::move(history->data) : std::vector<std::string>{});
        });
    }
    void GetFlagged(const std::string& channel, TextsCallback done) override {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, {});
        ChatAPI(api).GetFlaggedMessagesList(channel, [done = std::move(done)](bool ok, std::vector<ChatFlagBody> flags) {
            std::vector<std::string> texts;
            // Only the message text of each flag is kept, moved out of the reply.
            for (ChatFlagBody& flag : flags) texts.push_back(std::move(flag.full_message));
            done(ok, std::move(texts));
        });
    }
    engine::Subscription ListenChannelMessages(MessageHandler handler) override {
        ChatController* chat = SocialChatSession::ControllerOf();
        // The subscription belongs to the controller of this moment; without one it is empty and
        // the handler is never called.
        return chat ? chat->ChannelMessgeRecived.Subscribe(std::move(handler)) : engine::Subscription();
    }
    engine::Subscription ListenConnected(std::function<void()> handler) override {
        ChatController* chat = SocialChatSession::ControllerOf();
        if (!chat) return {};
        return chat->connectionChanged.Subscribe([handler = std::move(handler)](bool connected) {
            // Losses are filtered out, so the handler runs on the first connection and on each
            // reconnection. On the social screen that is before the controller subscribes to the
            // forum channels.
            if (connected) handler();
        });
    }
};

}  // namespace

void OfferChannelChat(FeatureRegistry& registry) {
    static SocialChannelChat chat;
    registry.Offer<ChannelChat>(chat, "social");
}

}  // namespace game
