#pragma once

#include "src/social/ChatClient.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// The shared chat client of the signed-in user, with the recent-chat list and the local
// history of private chats. Created by the hub while a chat screen is open.
class ChatController {
public:
    explicit ChatController(std::string userId) : chatClient(std::move(userId)) {}

    void SendGroupMessage(const std::string& channel, const std::string& jsonText);
    void SendPrivateMessage(const std::string& userId, const std::string& message, bool flag);
    // The recent-chat list: the user's last message.
    void UpdateRecenData(const std::string& userId, const std::string& message);
    // The local history of that user's private chat.
    void UpdateChatHistory(const std::string& userId, const std::string& message);
    // Forgets the user in the recent list and the history.
    void Deleteuser(const std::string& userId);

    ChatClient chatClient;
    std::map<std::string, std::string> recentChats;
    std::map<std::string, std::vector<std::string>> chatHistory;
};

}  // namespace game
