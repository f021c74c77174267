#pragma once

#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One chat message as it travels over the chat service and as the servers keep it: compact
// JSON with every key, in this order. The sender is in the "friend" fields and otheruserId,
// the recipient in the "user" fields and userid.
struct ChatModel {
    ChatModel() = default;
    ChatModel(std::string message, std::string nickName, std::string profilePicture)
        : message(std::move(message)),
          friendNickName(std::move(nickName)),
          friendProfilePicture(std::move(profilePicture)) {}

    std::string message;
    std::string userNickName;
    std::string friendNickName;
    std::string userProfilePicture;
    std::string friendProfilePicture;
    std::string otheruserId;
    std::string userid;
    std::int32_t Time = 0;  // server seconds when sent
    bool userBlocked = false;  // a block notice, never drawn
    bool tradeChat = false;
    std::string tradeId;
};

JSON_RECORD(ChatModel, message, userNickName, friendNickName, userProfilePicture, friendProfilePicture, otheruserId,
            userid, Time, userBlocked, tradeChat, tradeId)

// A history reply and the store of one forum channel: message JSON texts, oldest first.
struct ChatChistory {
    int status = 0;
    std::string message;
    std::vector<std::string> data;
    std::int64_t timestamp = 0;
};

JSON_RECORD(ChatChistory, status, message, data, timestamp)

// One chat partner with the JSON text of the last message.
struct FriendsMessageContent {
    std::string fr_id;
    std::string last_msg;
};

JSON_RECORD(FriendsMessageContent, fr_id, last_msg)

// One page of chat partners; only content is read.
struct FriendsData {
    std::vector<FriendsMessageContent> content;
    int totalElements = 0;
    bool last = false;
    int totalPages = 0;
    bool first = false;
    int numberOfElements = 0;
    int size = 0;
    int number = 0;
};

JSON_RECORD(FriendsData, content, totalElements, last, totalPages, first, numberOfElements, size, number)

// The chat-partner list reply.
struct Friendshistory {
    int status = 0;
    std::string message;
    FriendsData data;
    std::int64_t timestamp = 0;
};

JSON_RECORD(Friendshistory, status, message, data, timestamp)

// The six public forums, as the social screen numbers them.
enum class ForumType { General = 0, Trade = 1, Collection = 2, Contest = 3, CardHunter = 4, PackBattle = 5 };

}  // namespace game
