/*
 * Keeps one time mark per chat partner and counts unread messages by comparing the marks with the
 * histories passed in. Load fills unreadData from the preferences, and each AddreadMessageofUser
 * writes the whole set back as JSON.
 */
#include "src/social/UnreadBook.h"

#include "src/social/chat/ChatModel.h"

#include "engine/device/Preferences.h"

#include <algorithm>

namespace game {

namespace {

// The messages of a history that parse and are newer than after.
int CountNewer(const std::vector<std::string>& history, std::int32_t after) {
    int count = 0;
    for (const std::string& text : history) {
        const auto model = TryParseRecord<ChatModel>(text);
        // Strictly newer: with a mark of 100, messages at 99, 100 and 101 count as one. Texts that
        // do not parse are left out.
        if (model && model->Time > after) ++count;
    }
    return count;
}

}  // namespace

void UnreadBook::Load() {
    auto& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey(unReadMessagekey)) {
        Store();
        return;
    }
    unreadData = TryParseRecord<UnreadData>(preferences.GetString(unReadMessagekey)).value_or(UnreadData{});
}

void UnreadBook::AddreadMessageofUser(const std::string& id, bool updateTime, std::int32_t now) {
    auto& entries = unreadData.unreadMessage;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const UnreadMessage& e) { return e.userID == id; });
    if (it == entries.end()) {
        // A mark of 0 leaves every message with a positive time unread.
        entries.push_back({updateTime ? now : 0, id});
    } else if (updateTime) {
        it->time = now;
    }
    Store();
}

int UnreadBook::GetChathistoryCount(const std::string& id,
                                    const std::map<std::string, std::vector<std::string>>& histories) const {
    const auto history = histories.find(id);
    if (history == histories.end()) return 0;
    const UnreadMessage* entry = EntryOf(id);
    // Without a mark the texts are counted unparsed, including those CountNewer would skip.
    return entry ? CountNewer(history->second, entry->time) : static_cast<int>(history->second.size());
}

int UnreadBook::UnreadChats(const std::map<std::string, std::vector<std::string>>& histories) const {
    int count = 0;
    for (const auto& [id, history] : histories) {
        const UnreadMessage* entry = EntryOf(id);
        // A partner without a mark counts as one chat, whatever the history holds.
        count += !entry || CountNewer(history, entry->time) > 0 ? 1 : 0;
    }
    return count;
}

// The pointer leads into the vector and is good only until an entry is added or the marks are
// reloaded.
const UnreadMessage* UnreadBook::EntryOf(const std::string& id) const {
    for (const auto& entry : unreadData.unreadMessage)
        if (entry.userID == id) return &entry;
    return nullptr;
}

void UnreadBook::Store() const { engine::Preferences::Instance().SetString(unReadMessagekey, ToJsonText(unreadData)); }

}  // namespace game
