#pragma once

#include "src/core/services/ChatSession.h"
#include "src/social/chat/ChatController.h"

#include "engine/core/Event.h"

namespace game {


// The hub's chat session on the shared chat controller: forum channels, private chats, blocking.
class SocialChatSession : public ChatSession {
public:
    // The connection is serviced at the start of every frame, whatever the frame's objects do.
    explicit SocialChatSession(ChatController::Options options);

    // The chat controller of the hub's session; null while no chat screen opened one.
    static ChatController* ControllerOf();
    // The hub's six forum channel names.
    static ForumChannels ChannelsOf();
    // The controller's options for userId: the chat settings and the hub's channel names.
    static ChatController::Options OptionsFor(const std::string& userId);

    void Service() override;
    void Subscribe(const std::vector<std::string>& channels) override;
    void Unsubscribe(const std::vector<std::string>& channels) override;
    void Disconnect(const std::string& cause) override;
    void SendForumMessage(const std::string& message, const std::string& channelName,
                          const UserDetailsResponseModel& user, std::int32_t time) override;
    void SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message) override;
    void Blockuser(const std::string& id) override;
    void Deleteuser(const std::string& id) override;

    ChatController chatController;

private:
    engine::Subscription _service;  // last: released before the controller goes
};

}  // namespace game
