#pragma once

#include "src/base/JsonRecord.h"

#include <string>

namespace game {

// One chat message as sent over the chat service, as its JSON text.
struct ChatModel {
    ChatModel() = default;
    ChatModel(std::string message, std::string nickName, std::string profilePicture)
        : message(std::move(message)), userNickName(std::move(nickName)), userProfilePicture(std::move(profilePicture)) {}

    std::string message;
    std::string userNickName;
    std::string friendNickName;
    std::string userProfilePicture;
    std::string friendProfilePicture;
    std::string otheruserId;
    std::string userid;
    int Time = 0;  // server seconds when sent
    bool userBlocked = false;
    bool tradeChat = false;
    std::string tradeId;
};

JSON_RECORD(ChatModel, message, userNickName, friendNickName, userProfilePicture, friendProfilePicture, otheruserId,
            userid, Time, userBlocked, tradeChat, tradeId)

}  // namespace game
