#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/social/UnreadBook.h"

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace game {

// The social scene's main screen. While it is shown it holds the chat client, and keeps for
// the chats the forum chosen last, the users the viewer has blocked (block notices received
// during the visit) and the read marks of private chats.
class SocialView : public MosvalBase {
public:
    // The screen of the current scene; null when none is shown.
    static SocialView* Current();
    static constexpr const char* TEMPLATE = "Prefabs/Views/SocialPanel";

    void AddreadMessageofUser(const std::string& id, bool updateTime);
    int GetChathistoryCount(const std::string& id) const;
    bool IsBlockedUser(const std::string& userId) const;
    // A private message arrived: its sender's chat is entered, and a block notice blocks them.
    void MessageRecived(const std::string& channelName, const std::string& senderId, const std::string& message);

    int forumType = 0;  // a ForumType value
    std::vector<std::string> blockedUserIds;
    UnreadBook unreadBook;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription _privateMessages;
};

}  // namespace game
