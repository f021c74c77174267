/*
 * Carries out the chat client's calls by recording them in its own containers, with nothing sent
 * over a network.
 */
#include "src/social/ChatClient.h"

#include <algorithm>

namespace game {

// Each push is seen by the next search, so a name repeated within one call is also stored once.
void ChatClient::Subscribe(const std::vector<std::string>& channels) {
    for (const auto& channel : channels)
        if (std::find(subscribedChannels.begin(), subscribedChannels.end(), channel) == subscribedChannels.end())
            subscribedChannels.push_back(channel);
}

// A channel that was never subscribed is logged too, and leaving twice logs it twice.
void ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
    for (const auto& channel : channels) {
        unsubscribed.push_back(channel);
        std::erase(subscribedChannels, channel);
    }
}

// Subscriptions and recorded messages stay as they are.
void ChatClient::Disconnect(const std::string& cause) {
    connected = false;
    disconnectCause = cause;
}

void ChatClient::PublishMessage(const std::string& channel, const std::string& message) {
    published[channel].push_back(message);
}

void ChatClient::SendPrivateMessage(const std::string& toUserId, const std::string& message, bool flag) {
    privateMessages.push_back({toUserId, message, flag});
}

}  // namespace game
