#pragma once

#include "src/model/UserDetailsResponseModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The signed-in user's chat session, run by the social feature while a chat screen is open.
// It services its connection at the start of every frame; the hub forwards its chat calls to it.
class ChatSession {
public:
    virtual ~ChatSession() = default;

    // One turn of the chat client: its callbacks run now, on the main thread.
    virtual void Service() = 0;
    virtual void Subscribe(const std::vector<std::string>& channels) = 0;
    virtual void Unsubscribe(const std::vector<std::string>& channels) = 0;
    virtual void Disconnect(const std::string& cause) = 0;
    // A forum message from user, stamped with the server time given.
    virtual void SendForumMessage(const std::string& message, const std::string& channelName,
                                  const UserDetailsResponseModel& user, std::int32_t time) = 0;
    virtual void SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message) = 0;
    virtual void Blockuser(const std::string& id) = 0;
    virtual void Deleteuser(const std::string& id) = 0;
};

}  // namespace game
