#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct ChatChistory;
struct ChatFlagBody;
struct Friendshistory;
struct PushNotificationModel;

// The chat's operations: histories, chat partners, the partner push and the flag list.
class ChatAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;
    using ChatHistoryCallback = std::function<void(bool, std::optional<ChatChistory>)>;

    // -- social/chat/ChatEndpoints.cpp
    // usersId: the own user id, "/" and the partner's.
    void GetPrivateChatHistory(const std::string& usersId, ChatHistoryCallback callback);
    void GetForumChatHistory(const std::string& groupId, ChatHistoryCallback callback);
    // The chat partners of groupId, the own user id.
    void GetFriendsList(const std::string& groupId, std::function<void(bool, std::optional<Friendshistory>)> callback);
    void SendpushTouser(bool isAsync, const PushNotificationModel& model);
    void GetFlaggedMessagesList(const std::string& channel_name,
                                std::function<void(bool, std::vector<ChatFlagBody>)> callback);
    void FlagMessage(bool isAsync, const ChatFlagBody& flagBody, APIHandler::BoolCallback callback);
};

}  // namespace game
