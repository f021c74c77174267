#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/ChatModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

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
