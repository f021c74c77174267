/*
 * Implements the chat session by forwarding to the chat controller, or straight to its client for
 * connection and channel calls. Forum messages and block notices are turned into ChatModel JSON on
 * the way, while private messages go out as the text they were given.
 */
#include "src/social/SocialChatSession.h"

#include "src/social/ChatModel.h"

namespace game {

void SocialChatSession::Service() { chatController.chatClient.Service(); }

void SocialChatSession::Subscribe(const std::vector<std::string>& channels) {
    chatController.chatClient.Subscribe(channels);
}

void SocialChatSession::Unsubscribe(const std::vector<std::string>& channels) {
    chatController.chatClient.Unsubscribe(channels);
}

void SocialChatSession::Disconnect(const std::string& cause) { chatController.chatClient.Disconnect(cause); }

void SocialChatSession::SendForumMessage(const std::string& message, const std::string& channelName,
                                         const UserDetailsResponseModel& user, std::int32_t time) {
    ChatModel chat(message, user.nick_name, user.profile_picture);
    chat.Time = time;
    // The id of the given user travels in otheruserId; userid stays empty in the JSON.
    chat.otheruserId = user.user_id;
    chatController.SendGroupMessage(channelName, ToJsonText(chat));
}

void SocialChatSession::SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message) {
    chatController.SendPrivateMessage(toUser.user_id, message, true);
    // The controller doesn't record what it sends, so both local records are updated here, under
    // the recipient's id.
    chatController.UpdateRecenData(toUser.user_id, message);
    chatController.UpdateChatHistory(toUser.user_id, message);
}

// The notice is a message with empty text and userBlocked set. It bypasses the recent list and the
// history, so it leaves no trace in the local chat.
void SocialChatSession::Blockuser(const std::string& id) {
    ChatModel blocked;
    blocked.userBlocked = true;
    chatController.SendPrivateMessage(id, ToJsonText(blocked), false);
}

void SocialChatSession::Deleteuser(const std::string& id) { chatController.Deleteuser(id); }

}  // namespace game
