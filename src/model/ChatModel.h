#pragma once

#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <utility>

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

}  // namespace game
