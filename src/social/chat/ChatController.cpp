/*
 * Sends through the chat client, downloads histories and the partner list through ChatAPI, and
 * keeps the stores the chat screens read. Downloads answer later through callbacks; each holds a
 * weak pointer to _life and gives up when the controller no longer exists. Messages that arrive
 * live enter the same stores through the Update methods, and ForumStore is the one place that
 * matches a channel name to its forum's store.
 */
#include "src/social/chat/ChatController.h"

#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/social/chat/ChatAPI.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

// Without a client the message is dropped, and the caller is not told.
void ChatController::SendGroupMessage(const std::string& channelName, const std::string& message) {
    if (chatClient) chatClient->PublishMessage(channelName, message, true);
}

void ChatController::SendPrivateMessage(const std::string& userID, const std::string& message, bool webhook) {
    if (chatClient) chatClient->SendPrivateMessage(userID, message, webhook);
}

void ChatController::Subscribe(const std::vector<std::string>& channels) {
    if (chatClient) chatClient->Subscribe(channels);
}

void ChatController::Unsubscribe(const std::vector<std::string>& channels) {
    if (chatClient) chatClient->Unsubscribe(channels);
}

void ChatController::Disconnect(const std::string& cause) {
    _reconnectAt.reset();
    // Cleared before the client is told, so an OnDisconnected that follows finds the connection
    // already down and does not log it as lost.
    _connected = false;
    if (chatClient) chatClient->Disconnect(cause);
}

// The partner list only: a partner's history is read when its chat opens. A partner whose
// history is not held yet keeps its last message, so that the unread counts see it.
void ChatController::GetFriendsList() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ChatAPI(api).GetFriendsList(userid, [this, life = std::weak_ptr<int>(_life)](bool ok, std::optional<Friendshistory> reply) {
        // A failed reply leaves the list already held as it was.
        if (!life.lock() || !ok || !reply) return;
        recentchat = std::move(reply);
        for (const auto& entry : recentchat->data.content) {
            // A history already held is richer than the one last message, so it is not
            // overwritten.
            if (entry.fr_id.empty() || privateChatHistory.contains(entry.fr_id)) continue;
            // A partner without a last message still gets an empty entry. GetChatHistory later
            // puts the server's messages before whatever is seeded here.
            privateChatHistory[entry.fr_id] = entry.last_msg.empty() ? std::vector<std::string>{}
                                                                     : std::vector<std::string>{entry.last_msg};
        }
    });
}

void ChatController::GetChatHistory(const std::string& partnerId, std::function<void()> done) {
    APIHandler* api = GameServices::Current().api();
    if (!api) {
        // done runs here too, so a caller waiting for the history can go on without it.
        if (done) done();
        return;
    }
    // The slash separates the two ids; PairPath in the endpoints splits there and encodes each one
    // by itself.
    ChatAPI(api).GetPrivateChatHistory(userid + "/" + partnerId, [this, partnerId, done = std::move(done),
                                                                  life = std::weak_ptr<int>(_life)](
                                                                     bool ok, std::optional<ChatChistory> reply) {
        // When the controller is gone, done is not run either.
        if (!life.lock()) return;
        if (ok && reply) {
            // The server's history first; what arrived here and it does not hold yet stays after it.
            std::vector<std::string>& held = privateChatHistory[partnerId];
            std::vector<std::string> merged = std::move(reply->data);
            // With [A, B] from the server and [B, C] held, the result is [A, B, C]. Messages are
            // compared by their whole text, so a held copy that differs in one character counts as
            // another message. Moving out of held is fine because the next statement replaces it.
            for (std::string& message : held)
                if (std::find(merged.begin(), merged.end(), message) == merged.end()) merged.push_back(std::move(message));
            held = std::move(merged);
        }
        if (done) done();
    });
}

void ChatController::GetForumHistory(const std::string& channelName) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ChatAPI(api).GetForumChatHistory(channelName, [this, channelName, life = std::weak_ptr<int>(_life)](
                                              bool ok, std::optional<ChatChistory> reply) {
        if (!life.lock()) return;
        // The forum's store keeps what it had; listeners learn of the failure only through this
        // event, which does not name the channel.
        if (!ok || !reply) return dataChatDownloadFailed.Raise();
        // A channel that is none of the six has no store: its reply is discarded, yet the event
        // below is still raised.
        if (auto* store = ForumStore(channelName)) *store = std::move(reply);
        dataChatDownloaded.Raise();
    });
}

void ChatController::UpdateRecenData(const std::string& partnerId, const std::string& message) {
    // A message can come before the partner list was downloaded, so the list is created on demand.
    if (!recentchat) recentchat.emplace();
    auto& content = recentchat->data.content;
    const auto it = std::find_if(content.begin(), content.end(),
                                 [&](const FriendsMessageContent& entry) { return entry.fr_id == partnerId; });
    if (it != content.end()) {
        it->last_msg = message;
    } else {
        // A new partner goes to the end, while a known one keeps its place and only changes its
        // last message.
        content.push_back({partnerId, message});
    }
}

void ChatController::UpdateChatHistory(const std::string& partnerId, const std::string& message) {
    privateChatHistory[partnerId].push_back(message);
}

void ChatController::UpdateForumHistory(const std::string& message, const std::string& channelName) {
    auto* store = ForumStore(channelName);
    if (!store) return;
    if (!*store) store->emplace();
    (*store)->data.push_back(message);
}

// Takes the partner off the list only; the messages in privateChatHistory stay.
void ChatController::Deleteuser(const std::string& id) {
    if (!recentchat) return;
    std::erase_if(recentchat->data.content, [&](const FriendsMessageContent& entry) { return entry.fr_id == id; });
}

ChatChistory* ChatController::ForumHistory(const std::string& channelName) {
    auto* store = ForumStore(channelName);
    // Points into the controller's own store: it must not outlive the controller, and later
    // messages show through it.
    return store && *store ? &**store : nullptr;
}

std::optional<ChatModel> ChatController::GetChatModel(const std::string& json) {
    if (json.empty()) return ChatModel{};
    try {
        return ParseRecord<ChatModel>(json);
    } catch (const std::exception& error) {
        // Text that does not parse is reported and becomes nullopt, which callers can tell from
        // the empty model given for empty text.
        APIHandler::MosvalDebug(error);
        return std::nullopt;
    }
}

std::optional<ChatChistory>* ChatController::ForumStore(const std::string& channelName) {
    const ForumChannels& c = _options.channels;
    // A forum whose name is not set in the options would otherwise match an empty channel name.
    if (channelName.empty()) return nullptr;
    if (channelName == c.General) return &ForumGeneralHistory;
    if (channelName == c.Trade) return &ForumTradeHistory;
    if (channelName == c.PackBattle) return &ForumPackBattleHistory;
    if (channelName == c.CardHunter) return &ForumCardHunterHistory;
    if (channelName == c.Contest) return &ForumContestHistory;
    if (channelName == c.Collection) return &ForumCollectionHistory;
    return nullptr;
}

}  // namespace game
