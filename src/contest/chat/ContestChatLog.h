#pragma once

#include "src/base/JsonRecord.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace game {

// The keys of a chat message the contest panel reads.
struct ContestChatLine {
    std::string message;
    std::string friendNickName;  // the sender's nick name
    std::string otheruserId;     // the sender's id
    std::int64_t Time = 0;       // server seconds when sent
    bool userBlocked = false;
};

JSON_RECORD(ContestChatLine, message, friendNickName, otheruserId, Time, userBlocked)

// One contest's chat messages, oldest first: only its own channel's, never a block notice, at
// most 200 kept.
class ContestChatLog {
public:
    static constexpr std::size_t MAX_MESSAGES = 200;
    static constexpr int MAX_LENGTH = 300;

    struct Entry {
        ContestChatLine line;
        bool own = false;  // sent by the signed-in user
    };

    ContestChatLog(std::string channel, std::string userNickName, std::string userId);

    // The history on opening; a text some flagged message equals is left out.
    void SetHistory(const std::vector<std::string>& texts, const std::vector<std::string>& flagged);
    // A message the chat client delivered; false when it is not shown here.
    bool Receive(const std::string& channel, const std::string& text);

    const std::deque<Entry>& entries() const { return _entries; }
    const std::string& channel() const { return _channel; }

    // Characters left for an input.
    static int CharactersLeft(const std::string& input);
    // The input as sent: trimmed; empty sends nothing.
    static std::string Outgoing(const std::string& input);
    // A message's time: "HH:mm:ss" on the day it was sent and within a day, else "MM/dd/yyyy";
    // both in local time.
    static std::string TimeText(std::int64_t nowSeconds, std::int64_t sentSeconds);

private:
    bool Add(const std::string& text);

    std::string _channel;
    std::string _nickName;
    std::string _userId;
    std::deque<Entry> _entries;
};

}  // namespace game
