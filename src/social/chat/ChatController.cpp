#include "src/social/chat/ChatController.h"

#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/social/chat/ChatAPI.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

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
    _connected = false;
    if (chatClient) chatClient->Disconnect(cause);
}

void ChatController::GetFriendsList() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ChatAPI(api).GetFriendsList(userid, [this, life = std::weak_ptr<int>(_life)](bool ok, std::optional<Friendshistory> reply) {
        if (!life.lock() || !ok || !reply) return;
        recentchat = std::move(reply);
        // Copied first: a history reply may come back before this loop ends.
        std::vector<std::string> partners;
        for (const auto& entry : recentchat->data.content) partners.push_back(entry.fr_id);
        for (const auto& partner : partners) GetChatHistory(partner);
    });
}

void ChatController::GetChatHistory(const std::string& partnerId) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ChatAPI(api).GetPrivateChatHistory(userid + "/" + partnerId, [this, partnerId, life = std::weak_ptr<int>(_life)](
                                                              bool ok, std::optional<ChatChistory> reply) {
        if (!life.lock() || !ok || !reply) return;
        privateChatHistory[partnerId] = std::move(reply->data);
    });
}

void ChatController::GetForumHistory(const std::string& channelName) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ChatAPI(api).GetForumChatHistory(channelName, [this, channelName, life = std::weak_ptr<int>(_life)](
                                              bool ok, std::optional<ChatChistory> reply) {
        if (!life.lock()) return;
        if (!ok || !reply) return dataChatDownloadFailed.Raise();
        if (auto* store = ForumStore(channelName)) *store = std::move(reply);
        dataChatDownloaded.Raise();
    });
}

void ChatController::UpdateRecenData(const std::string& partnerId, const std::string& message) {
    if (!recentchat) recentchat.emplace();
    auto& content = recentchat->data.content;
    const auto it = std::find_if(content.begin(), content.end(),
                                 [&](const FriendsMessageContent& entry) { return entry.fr_id == partnerId; });
    if (it != content.end()) {
        it->last_msg = message;
    } else {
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

void ChatController::Deleteuser(const std::string& id) {
    if (!recentchat) return;
    std::erase_if(recentchat->data.content, [&](const FriendsMessageContent& entry) { return entry.fr_id == id; });
}

ChatChistory* ChatController::ForumHistory(const std::string& channelName) {
    auto* store = ForumStore(channelName);
    return store && *store ? &**store : nullptr;
}

std::optional<ChatModel> ChatController::GetChatModel(const std::string& json) {
    if (json.empty()) return ChatModel{};
    try {
        return ParseRecord<ChatModel>(json);
    } catch (const std::exception& error) {
        APIHandler::MosvalDebug(error);
        return std::nullopt;
    }
}

std::optional<ChatChistory>* ChatController::ForumStore(const std::string& channelName) {
    const ForumChannels& c = _options.channels;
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
