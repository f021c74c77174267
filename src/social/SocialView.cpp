/*
 * Keeps the social screen in step with the chat session. The tab toggles start locked and are
 * unlocked by the session's download event, whether it reports success or failure; a failure also
 * offers a retry. Private messages feed the unread book, which drives the badge, and can add their
 * sender to the blocked ids, a list that is also filled page by page from the server. The chat
 * controller is looked up afresh wherever it is needed and may be null, so the screen also runs
 * without one.
 */
#include "src/social/SocialView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/ChatService.h"
#include "src/core/services/PopUps.h"
#include "src/net/APIHandler.h"
#include "src/social/chat/SocialChatSession.h"
#include "src/social/net/SocialAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <string>

namespace game {

SocialView* SocialView::Current() { return engine::GameObject::FindObjectOfType<SocialView>(); }

// Not a pure query: for any count other than zero it also sends the chat analytics, so call it
// once per press and not just to learn the button's look.
TopBarLeft SocialView::LeftButtonAnswer(int subViews) {
    if (subViews == 0) return TopBarLeft::Settings();
    ChatService::Current().SendChatAnalytics();
    return TopBarLeft::Back();
}

void SocialView::Awake() {
    MosvalBase::Awake();
    // Loaded before the message subscription below, so no arriving message is recorded in a book
    // that has not been read yet.
    unreadBook.Load();
    ChatService::Current().InitChat();
    for (auto& toggle : buttons)
        if (toggle) toggle->SetInteractable(false);
    ChatController* chat = SocialChatSession::ControllerOf();
    if (!chat) return;
    // The three handlers hold a Ref and test it, so an event that outlives the view does nothing.
    _privateMessages = chat->privateMessgeRecived.Subscribe(
        [self = engine::Ref(this)](std::string channel, std::string sender, std::string message) {
            if (self) self->MessageRecived(channel, sender, message);
        });
    _downloaded = chat->dataChatDownloaded.Subscribe([self = engine::Ref(this)] {
        if (self) self->ChatDownloadComplete();
    });
    _downloadFailed = chat->dataChatDownloadFailed.Subscribe([self = engine::Ref(this)] {
        if (self) self->ChatDownloadFailed();
    });
}

void SocialView::Start() {
    MosvalBase::Start();
    if (retryPanel) retryPanel->SetActive(false);
    const SceneController* scenes = NavigationServices::Current().sceneController();
    // A scene change may name the tab to open; without that entry the tab keeps its present value.
    if (scenes && scenes->Data) {
        if (const int* loadTab = TableValue<int>(scenes->Data->data, SceneController::LOAD_TAB)) tab = *loadTab;
    }
    // Brings a requested tab into range: 7 becomes 5 and -1 becomes 0. The size test below is
    // still needed, as the template may supply fewer toggles.
    tab = std::clamp(tab, 0, 5);
    // Set without notification because SelectTab is called explicitly right after; a notifying
    // change could select the tab twice.
    if (static_cast<std::size_t>(tab) < allTabs.size() && allTabs[tab]) allTabs[tab]->SetIsOnWithoutNotify(true);
    SelectTab(tab);
    engine::Invoke(*this, "RemoveTransition", 1.0f, [this] {
        AnalyticsManager::FireActivity("Social");
        if (SceneHandler) SceneHandler->OnSceneLoaded();
    });
    UpdateCount();
    GetBlockedUsers(0);
    // The hint shows until ShowGuidelines has stored its key; only the key's presence counts, not
    // its value.
    if (chatguidelinesTutorial) chatguidelinesTutorial->SetActive(!engine::Preferences::Instance().HasKey(GUIDELINES_KEY));
}

void SocialView::ShowGuidelines() {
    auto& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey(GUIDELINES_KEY)) {
        preferences.SetInt(GUIDELINES_KEY, 1);
        preferences.Save();
        if (chatguidelinesTutorial) chatguidelinesTutorial->SetActive(false);
    }
    AnalyticsManager::FireAnalyticsEvent("ViewInfo", {{"Module", "Chat"}});
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::GameObject* parent = PopUps::Current().Parent();
    engine::GameObject* view = engine::Resources::Instantiate(GUIDELINES_TEMPLATE, parent);
    engine::GameObject* close = view ? view->FindChild("Panel/Right") : nullptr;
    auto* button = close ? close->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.Add([guidelines = engine::Ref<engine::GameObject>(view)] {
        GameServices::Current().PlaySound(ESoundEffect::generic_tap);
        if (guidelines) engine::Destroy(*guidelines);
    });
}

// The subscriptions go first, so that tearing down the chat cannot call back into a view being
// destroyed.
void SocialView::OnDestroy() {
    _privateMessages.Release();
    _downloaded.Release();
    _downloadFailed.Release();
    // Only the scene's screen owns the chat; a screen made elsewhere (a test) leaves it.
    if (SceneHandler) ChatService::Current().DestroyChat();
    MosvalBase::OnDestroy();
}

// Runs for the first success only, since it drops both download subscriptions. After a failure
// they stay in place, which lets a successful retry still arrive here.
void SocialView::ChatDownloadComplete() {
    _downloaded.Release();
    _downloadFailed.Release();
    _downloadedOnce = true;
    for (auto& toggle : buttons)
        if (toggle) toggle->SetInteractable(true);
    if (retryPanel) retryPanel->SetActive(false);
    UpdateCount();
}

// The chat tabs open anyway, so the forums can be asked for again from there.
void SocialView::ChatDownloadFailed() {
    if (_downloadedOnce) return;
    for (auto& toggle : buttons)
        if (toggle) toggle->SetInteractable(true);
    if (retryPanel) retryPanel->SetActive(true);
}

void SocialView::RetryForumDownload() {
    // Hidden before the download is asked for, so that a failure reported at once can show the
    // panel again.
    if (retryPanel) retryPanel->SetActive(false);
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (ChatController* chat = SocialChatSession::ControllerOf()) chat->DownloadForumHistories();
}

// Every page of blocked users, so that none of them can chat however many there are.
void SocialView::GetBlockedUsers(int page) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    SocialAPI(api).GetBlockedUsers("", BLOCKED_PAGE, page, [self = engine::Ref(this), page](bool ok, std::vector<BlockedUserDetails> list) {
        // The view's list is touched only from the main-thread queue, and the view is tested there
        // because it may be gone by the time the step runs. A failed page ends the walk and keeps
        // the ids gathered so far.
        MainThreadQueue::Enqueue([self, page, ok, list = std::move(list)] {
            if (!self || !ok) return;
            bool added = false;
            for (const auto& user : list) {
                // Keeps the ids unique, also against senders added by MessageRecived, and leaves
                // added false when a page brings nothing new.
                if (self->IsBlockedUser(user.user_id)) continue;
                self->blockedUserIds.push_back(user.user_id);
                added = true;
            }
            // A full page of new ids may have more behind it; a repeated page ends the walk.
            if (added && list.size() >= static_cast<std::size_t>(BLOCKED_PAGE)) self->GetBlockedUsers(page + 1);
        });
    });
}

void SocialView::AddreadMessageofUser(const std::string& id, bool updateTime) {
    unreadBook.AddreadMessageofUser(id, updateTime, GameServices::Current().ServerNow());
    // The badge is recounted half a second after the book has changed, not within this call.
    engine::Invoke(*this, "UpdateCount", 0.5f, [this] { UpdateCount(); });
}

// A count of 3 writes "3" and shows the badge; 0, also the result without a controller, writes "0"
// and hides it.
void SocialView::UpdateCount() {
    const ChatController* chat = SocialChatSession::ControllerOf();
    const int count = chat ? unreadBook.UnreadChats(chat->privateChatHistory) : 0;
    if (unreadMessageCount) unreadMessageCount->SetText(std::to_string(count));
    SetBadge(unreadMessageCount, count > 0);
}

int SocialView::GetChathistoryCount(const std::string& id) const {
    const ChatController* chat = SocialChatSession::ControllerOf();
    return chat ? unreadBook.GetChathistoryCount(id, chat->privateChatHistory) : 0;
}

bool SocialView::IsBlockedUser(const std::string& userId) const {
    return std::find(blockedUserIds.begin(), blockedUserIds.end(), userId) != blockedUserIds.end();
}

// The message is booked before its text is parsed, so one that yields no model still counts. A
// model with userBlocked set adds the sender to the local list only; nothing is sent to the server
// here.
void SocialView::MessageRecived(const std::string& /*channelName*/, const std::string& senderId,
                                const std::string& message) {
    AddreadMessageofUser(senderId, false);
    const auto model = ChatController::GetChatModel(message);
    if (model && model->userBlocked && !IsBlockedUser(senderId)) blockedUserIds.push_back(senderId);
}

void SocialView::SetBadge(const engine::Ref<engine::Text>& label, bool shown) const {
    if (!label) return;
    // The badge is the label's direct parent, so the template must keep that nesting; hiding it
    // hides the number too.
    if (engine::GameObject* badge = label->gameObject().parent()) badge->SetActive(shown);
}

}  // namespace game
