/*
 * Fits the hub's ChatSession interface onto a ChatController held by value, so the chat client,
 * the recent list and the history live exactly as long as the session.
 */
#pragma once

#include "src/core/hub/ChatSession.h"
#include "src/social/ChatController.h"

namespace game {

// The chat session on the shared chat client: forum channels, private chats, blocking.
class SocialChatSession : public ChatSession {
public:
    // The new client counts as connected from the start and has no subscriptions yet.
    explicit SocialChatSession(const std::string& userId) : chatController(userId) {}

    void Service() override;
    void Subscribe(const std::vector<std::string>& channels) override;
    void Unsubscribe(const std::vector<std::string>& channels) override;
    void Disconnect(const std::string& cause) override;
    void SendForumMessage(const std::string& message, const std::string& channelName,
                          const UserDetailsResponseModel& user, std::int32_t time) override;
    void SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message) override;
    void Blockuser(const std::string& id) override;
    void Deleteuser(const std::string& id) override;

    // Public, so code that holds the concrete type can read the maps and the client directly.
    ChatController chatController;
};

}  // namespace game
