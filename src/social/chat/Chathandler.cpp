/*
 * Fills and updates the message list of a forum or private chat. Stored messages and live events
 * both end in CreateMessage, which parses, checks and caps them before adding a cell. The forum
 * path first downloads the flagged messages and then draws the history without them; the private
 * path begins when SetDetals names the partner. Start makes the subscriptions and OnDestroy
 * releases them. Callbacks hold a Ref to this component and test it, because an answer can arrive
 * after the component is gone.
 */
#include "src/social/chat/Chathandler.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/social/SocialView.h"
#include "src/social/TimeLabels.h"
#include "src/social/chat/ChatCellSizeController.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatCounter.h"
#include "src/social/chat/SocialChatSession.h"
#include "src/social/chat/ChatAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

ChatController* HubChat() { return SocialChatSession::ControllerOf(); }

// The cells still shown: a removed cell is hidden at once and destroyed at the end of the frame.
std::vector<engine::GameObject*> ShownCells(const engine::GameObject& content) {
    // Kept in child order, so front() is the first shown child, which CreateMessage removes when
    // the list is full.
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < content.childCount(); ++i)
        if (content.GetChild(i).activeSelf()) cells.push_back(&content.GetChild(i));
    return cells;
}

void Remove(engine::GameObject& cell) {
    // Hiding comes first because ShownCells counts active cells only: a removed cell stops
    // counting towards MAX_CELLS within the same frame.
    cell.SetActive(false);
    engine::Destroy(cell);
}

constexpr float SCROLL_DELAY = 0.1f;
constexpr float POSITION_DELAY = 0.5f;

}  // namespace

void Chathandler::Start() {
    _socialView = engine::Ref<SocialView>(SocialView::Current());
    if (ChatController* chat = HubChat()) {
        _channelMessages = chat->ChannelMessgeRecived.Subscribe(
            [self = engine::Ref(this)](std::string channel, std::string sender, std::string message) {
                if (self) self->ReceivedForumMessage(channel, sender, message);
            });
        _privateMessages = chat->privateMessgeRecived.Subscribe(
            [self = engine::Ref(this)](std::string channel, std::string sender, std::string message) {
                if (self) self->ReceivedPrivateMessage(channel, sender, message);
            });
        _connection = chat->connectionChanged.Subscribe([self = engine::Ref(this)](bool connected) {
            if (self) self->ShowConnection(connected);
        });
        // Draws the present state without waiting for a connection event.
        ShowConnection(chat->IsConnected());
    } else {
        ShowStatus("CHAT IS NOT AVAILABLE RIGHT NOW");
    }
    OnTextEnter();
    // Returns at once in private mode, where the drawing waits for SetDetals.
    LoadForumChat();
}

void Chathandler::OnDestroy() {
    _channelMessages.Release();
    _privateMessages.Release();
    _downloads.Release();
    _connection.Release();
    // Only a private chat has a partner to notify; SendLeavingPush then decides whether a push is
    // due.
    if (privateChatContent && GameServices::Current().api()) SendLeavingPush();
}

SocialView* Chathandler::View() {
    // Looked up again while the Ref is empty, so a view that was not there at Start is still found
    // later.
    if (!_socialView) _socialView = engine::Ref<SocialView>(SocialView::Current());
    return _socialView.get();
}

void Chathandler::SetDetals(const UserDetailsResponseModel& partner) {
    userDetails = partner;
    if (titleText) titleText->SetPlainText(partner.nick_name);
    if (SocialView* view = View()) view->AddreadMessageofUser(partner.user_id, true);
    ChatController* chat = HubChat();
    if (!chat || !privateChatContent) return;
    // The partner's history is read as its chat opens, and drawn once it is in (or what is held, if not).
    chat->GetChatHistory(partner.user_id, [self = engine::Ref(this), id = partner.user_id] {
        if (self && self->userDetails.user_id == id) self->DrawPrivateHistory();
    });
}

void Chathandler::DrawPrivateHistory() {
    ChatController* chat = HubChat();
    if (!chat || !privateChatContent) return;
    const auto it = chat->privateChatHistory.find(userDetails.user_id);
    if (it == chat->privateChatHistory.end()) return;
    const std::vector<std::string> history = it->second;  // drawing never changes the store, but stays safe
    for (const std::string& message : history) CreateMessage(message, *privateChatContent, false, "");
}

std::string Chathandler::ForumChannel() const {
    if (!ForumChatContent) return "";
    const SocialView* view = _socialView.get();
    if (!view) return "";
    return SocialChatSession::ChannelsOf().ChannelOf(view->forumType).value_or("");
}

void Chathandler::LoadForumChat() {
    if (!ForumChatContent) return;
    // ForumChannel is const and reads only the cached Ref, so the view has to be looked up first;
    // with an empty Ref the channel would be empty and nothing would load.
    View();
    const std::string channel = ForumChannel();
    APIHandler* api = GameServices::Current().api();
    if (channel.empty() || !api) {
        Spinner::Current().Stop();
        return;
    }
    if (PopUps::Current().Parent()) Spinner::Current().Start(*PopUps::Current().Parent());
    ChatAPI(api).GetFlaggedMessagesList(channel, [self = engine::Ref(this)](bool ok, std::vector<ChatFlagBody> flagged) {
        // The answer is handed to the main thread queue before it touches the screen. self is
        // tested inside the queued function, since the component can be destroyed while the work
        // waits there.
        MainThreadQueue::Enqueue([self, ok, flagged = std::move(flagged)]() mutable {
            Spinner::Current().Stop();
            // Without the flag list the stored history stays undrawn, so a flagged message cannot
            // appear in it unfiltered.
            if (!self || !ok) return;
            self->_flagged = std::move(flagged);
            // From here on a later history download may redraw the list, because its handler tests
            // this flag.
            self->_flagsLoaded = true;
            self->DrawForumHistory();
            engine::StartCoroutine(*self, self->PositionList());
        });
    });
}

// The forum's stored history, drawn afresh: a later download replaces what was shown.
void Chathandler::DrawForumHistory() {
    ChatController* chat = HubChat();
    const std::string channel = ForumChannel();
    if (!chat || !ForumChatContent || channel.empty()) return;
    const ChatChistory* history = chat->ForumHistory(channel);
    if (!history) {
        // contentLoaded marks that the download subscription exists, not that content is there; it
        // keeps a second call from subscribing again.
        if (!contentLoaded) {
            contentLoaded = true;
            _downloads = chat->dataChatDownloaded.Subscribe([self = engine::Ref(this)] {
                if (self && self->_flagsLoaded) self->DrawForumHistory();
            });
        }
        return;
    }
    // ShownCells returns its own vector, so removing cells does not disturb this loop. The removed
    // cells are inactive afterwards, and the redraw starts counting from zero.
    for (engine::GameObject* cell : ShownCells(*ForumChatContent)) Remove(*cell);
    const std::vector<std::string> messages = history->data;
    for (const std::string& message : messages) {
        // The whole stored text is compared with full_message, so a difference of one character
        // means no match.
        const bool flagged = std::any_of(_flagged.begin(), _flagged.end(),
                                         [&](const ChatFlagBody& flag) { return flag.full_message == message; });
        if (!flagged) CreateMessage(message, *ForumChatContent, true, channel);
    }
}

void Chathandler::ReceivedForumMessage(const std::string& channelName, const std::string& /*sender*/,
                                       const std::string& message) {
    // Each forum shows its own channel only.
    if (!ForumChatContent || channelName != ForumChannel()) return;
    // The flag list filters the stored history only; a live message goes straight to drawing.
    CreateMessage(message, *ForumChatContent, true, channelName);
}

void Chathandler::ReceivedPrivateMessage(const std::string& /*channelName*/, const std::string& sender,
                                         const std::string& message) {
    // The empty test matters before a partner is set: an empty sender would otherwise equal the
    // empty user_id.
    if (!privateChatContent || sender != userDetails.user_id || sender.empty()) return;
    CreateMessage(message, *privateChatContent, false, "");
    // Set even if CreateMessage dropped the message; the partner has answered, so SendLeavingPush
    // sends nothing.
    didReceiveAnymessage = true;
}

void Chathandler::OnTextEnter() {
    if (!remainingWordCountText) return;
    remainingWordCountText->SetText(std::to_string(ChatCharactersLeft(textField ? textField->text() : "")));
}

void Chathandler::ResetView() {
    // Position 0 is the bottom of the list, where the newest message is.
    if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

void Chathandler::CreateMessage(const std::string& message, engine::GameObject& content, bool isForumChat,
                                const std::string& channel_name) {
    // Text that cannot be parsed gives no model and is dropped without a cell.
    auto model = ChatController::GetChatModel(message);
    // A stored message may be anyone's: it is drawn only within the sizes anyone may send.
    if (!model || model->userBlocked || !IsWithinMessageLimits(message, *model)) return;
    const auto cells = ShownCells(content);
    // With 200 cells shown, the first goes before the new one is added, so the list stays at 200.
    if (static_cast<int>(cells.size()) >= MAX_CELLS) Remove(*cells.front());
    const UserDetailsResponseModel* own = GameServices::Current().user();
    // Ownership is decided by nick name, and it selects the cell template below. While no user is
    // loaded, no message counts as own.
    const bool isOwn = own && model->friendNickName == own->nick_name;
    if (isOwn) model->otheruserId = own->user_id;
    engine::GameObject* cell = engine::Resources::Instantiate(isOwn ? userChatCell : chatCell, &content);
    if (!cell) return;
    if (auto* view = cell->GetComponent<ChatCellSizeController>()) {
        view->SetView(*model, ChatTimeLabel(model->Time, GameServices::Current().ServerNow()), isForumChat, message, channel_name, View());
        if (isOwn) view->DisableButton();
    }
    engine::StartCoroutine(*this, ScrollSoon());
}

void Chathandler::ShowConnection(bool connected) {
    // The empty text also hides the label, so a reconnect clears a notice about a withheld message
    // too.
    if (connected) return ShowStatus("");
    ShowStatus("CHAT IS OFFLINE. RECONNECTING...");
}

void Chathandler::ShowStatus(const std::string& text) {
    if (!statusText) return;
    statusText->SetText(text);
    statusText->gameObject().SetActive(!text.empty());
}

engine::Task Chathandler::ScrollSoon() {
    co_await engine::Seconds{SCROLL_DELAY};
    ResetView();
}

engine::Task Chathandler::PositionList() {
    co_await engine::Seconds{POSITION_DELAY};
    if (ForumChatContentCanvasGroup) ForumChatContentCanvasGroup->SetAlpha(1);
    if (scroll && scroll->content && scroll->viewport) {
        const float listHeight = scroll->content->rect().height;
        const float viewHeight = scroll->viewport->rect().height;
        // A list 1500.5 high in a view 1000 high is moved by floor(500.5) = 500, which brings its
        // end into view. A list that fits keeps its position.
        if (listHeight > viewHeight) {
            scroll->content->SetAnchoredPosition({scroll->content->anchoredPosition().x,
                                                  std::floor(listHeight - viewHeight)});
        }
    }
    Spinner::Current().Stop();
}

}  // namespace game
