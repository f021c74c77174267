#pragma once

#include "src/social/net/SocialReplies.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// The read marks of private chats, kept under the preference "unreadMessage": when the user
// last read the chat with each partner, and how many messages came since.
class UnreadBook {
public:
    static constexpr const char* unReadMessagekey = "unreadMessage";

    // Reads the stored marks; a missing or unreadable text starts empty (and a missing one is written).
    void Load();
    // Marks the partner's chat read now (updateTime) or only enters it, unread; then stores.
    void AddreadMessageofUser(const std::string& id, bool updateTime, std::int32_t now);
    // The partner's messages newer than the read mark; the whole history without a mark.
    int GetChathistoryCount(const std::string& id, const std::map<std::string, std::vector<std::string>>& histories) const;
    // Partners with at least one unread message.
    int UnreadChats(const std::map<std::string, std::vector<std::string>>& histories) const;

    UnreadData unreadData;

private:
    const UnreadMessage* EntryOf(const std::string& id) const;
    void Store() const;
};

}  // namespace game
