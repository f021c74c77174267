#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/social/UnreadBook.h"
#include "src/social/users/SocialTypes.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class ChatListViewController;

// The social scene's main screen: four user lists, the private chats and the forums, one tab
// each. While it is shown it holds the chat client, and keeps for the chats the forum chosen
// last, the users the viewer has blocked and the read marks of private chats.
class SocialView : public MosvalBase {
public:
    // A step back from a chat sends the chat's analytics first.
    TopBarLeft LeftButtonAnswer(int subViews) override;
    static constexpr const char* GUIDELINES_TEMPLATE = "Prefabs/Social/ChatGuidelinesView";
    static constexpr const char* GUIDELINES_KEY = "ChatGuidelinesTutorial";
    // The screen of the current scene; null when none is shown.
    static SocialView* Current();
    static constexpr const char* TEMPLATE = "Prefabs/Views/SocialPanel";
    static constexpr int BLOCKED_PAGE = 100;  // blocked users asked for a page at a time

    void SelectTab(int type);
    void AddreadMessageofUser(const std::string& id, bool updateTime);
    int GetChathistoryCount(const std::string& id) const;
    bool IsBlockedUser(const std::string& userId) const;
    // A private message arrived: its sender's chat is entered, and a block notice blocks them.
    void MessageRecived(const std::string& channelName, const std::string& senderId, const std::string& message);
    // The unread-chats badge from the private histories and the read marks.
    void UpdateCount();
    // Asks for the forum histories again after the first download failed.
    void RetryForumDownload();
    // Opens the chat guidelines over the screen; the first time, the hint goes for good.
    void ShowGuidelines();

    int forumType = 0;  // a ForumType value
    SocialTab currentTab = SocialTab::AllUsers;
    SocialTab prevTab = SocialTab::AllUsers;
    int tab = 0;  // the tab to open at start
    std::vector<std::string> blockedUserIds;
    UnreadBook unreadBook;
    engine::Ref<engine::GameObject> swipedObject;  // the user row swiped open

    // Set by the template.
    std::vector<engine::Ref<engine::Toggle>> allTabs;  // in SocialTab order
    std::vector<engine::Ref<engine::Toggle>> buttons;  // locked until the forums have arrived
    std::vector<engine::Ref<engine::GameObject>> tabViews;  // the content of each tab, in SocialTab order
    engine::Ref<engine::GameObject> topTabSelectionTrans, bottomTabSelectionTrans;
    engine::Ref<engine::Text> totalFriendsCount, unreadMessageCount;
    engine::Ref<engine::GameObject> basePanel, noData, retryPanel;
    engine::Ref<engine::GameObject> guidelinesButton, chatguidelinesTutorial;
    engine::Ref<ChatListViewController> chatviewcontroller;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnAddSubView() override;
    void OnRemoveLastSubView() override;

private:
    void ChatDownloadComplete();
    void ChatDownloadFailed();
    void GetBlockedUsers(int page);
    void ShowTab(SocialTab type);
    void MoveMarker(int type);
    void SetBadge(const engine::Ref<engine::Text>& label, bool shown) const;

    engine::Subscription _privateMessages, _downloaded, _downloadFailed;
    bool _downloadedOnce = false;
};

}  // namespace game
