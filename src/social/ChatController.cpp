/*
 * Passes outgoing messages to the chat client and keeps recent chats and history in separate maps,
 * which sending doesn't touch.
 */
#include "src/social/ChatController.h"

namespace game {

void ChatController::SendGroupMessage(const std::string& channel, const std::string& jsonText) {
    chatClient.PublishMessage(channel, jsonText);
}

void ChatController::SendPrivateMessage(const std::string& userId, const std::string& message, bool flag) {
    chatClient.SendPrivateMessage(userId, message, flag);
}

// Overwrites the user's earlier entry, while the history below appends.
void ChatController::UpdateRecenData(const std::string& userId, const std::string& message) {
    recentChats[userId] = message;
}

void ChatController::UpdateChatHistory(const std::string& userId, const std::string& message) {
    chatHistory[userId].push_back(message);
}

// Erasing a user without entries does nothing.
void ChatController::Deleteuser(const std::string& userId) {
    recentChats.erase(userId);
    chatHistory.erase(userId);
}

}  // namespace game
