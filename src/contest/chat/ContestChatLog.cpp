/*
 * Keeps one channel's messages as parsed entries and holds the text rules for the input and the
 * timestamps. The opening history and a live delivery both end in the same private step, which
 * turns away text that does not parse or is blocked, marks the user's own messages and holds the
 * cap. The static functions work on their arguments alone and touch no log.
 */
#include "src/contest/chat/ContestChatLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace game {

ContestChatLog::ContestChatLog(std::string channel, std::string userNickName, std::string userId)
    : _channel(std::move(channel)), _nickName(std::move(userNickName)), _userId(std::move(userId)) {}

void ContestChatLog::SetHistory(const std::vector<std::string>& texts, const std::vector<std::string>& flagged) {
    _entries.clear();
    for (const std::string& text : texts)
        if (std::find(flagged.begin(), flagged.end(), text) == flagged.end()) Add(text);
}

bool ContestChatLog::Receive(const std::string& channel, const std::string& text) {
    return channel == _channel && Add(text);
}

bool ContestChatLog::Add(const std::string& text) {
    auto line = TryParseRecord<ContestChatLine>(text);
    if (!line || line->userBlocked) return false;
    Entry entry{std::move(*line), false};
    // An empty nick name matches nobody, or a message lacking a sender name would count as the
    // user's own.
    if (!_nickName.empty() && entry.line.friendNickName == _nickName) {
        entry.own = true;
        entry.line.otheruserId = _userId;
    }
    // With 200 entries held, the oldest goes first and the new one becomes the 200th.
    if (_entries.size() >= MAX_MESSAGES) _entries.pop_front();
    _entries.push_back(std::move(entry));
    return true;
}

// The cast keeps the subtraction signed: an input of size 310 gives -10.
int ContestChatLog::CharactersLeft(const std::string& input) { return MAX_LENGTH - static_cast<int>(input.size()); }

std::string ContestChatLog::Outgoing(const std::string& input) {
    const auto first = input.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // For "  hi " first is 2 and the last is 3, so 2 characters are kept.
    return input.substr(first, input.find_last_not_of(" \t\r\n") - first + 1);
}

std::string ContestChatLog::TimeText(std::int64_t nowSeconds, std::int64_t sentSeconds) {
    const std::time_t now = static_cast<std::time_t>(nowSeconds);
    const std::time_t sent = static_cast<std::time_t>(sentSeconds);
    std::tm nowTm{}, sentTm{};
    localtime_r(&now, &nowTm);
    localtime_r(&sent, &sentTm);
    const bool sameDay = nowTm.tm_year == sentTm.tm_year && nowTm.tm_yday == sentTm.tm_yday;
    if (sameDay && nowSeconds - sentSeconds <= 86400)
        return fmt::format("{:02}:{:02}:{:02}", sentTm.tm_hour, sentTm.tm_min, sentTm.tm_sec);
    return fmt::format("{:02}/{:02}/{:04}", sentTm.tm_mon + 1, sentTm.tm_mday, sentTm.tm_year + 1900);
}

}  // namespace game
