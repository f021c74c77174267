/*
 * Fills the private chat list from the chat client's recent conversations, filters it by name and
 * opens or removes a conversation. LoadRecentChat rebuilds all rows through AddRow, and a private
 * message that arrives while the list is enabled triggers it again one frame later. The rows stand
 * in items, which the search, the removal and the empty text all work from. OnEnable only
 * subscribes and does not load the rows.
 */
#include "src/social/chat/ChatListViewController.h"

#include "src/base/TextCase.h"
#include "src/core/chrome/AvatarPicture.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/MediaCache.h"
#include "src/social/SocialView.h"
#include "src/social/TimeLabels.h"
#include "src/social/chat/ChatController.h"
#include "src/social/chat/ChatListCell.h"
#include "src/social/chat/Chathandler.h"
#include "src/social/chat/SocialChatSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace game {

namespace {

// The path from a row to the button that opens its chat; it must match the names given in
// BuildRow.
constexpr const char* OPEN_BUTTON = "movable/BackGround/RightImageBG";

}  // namespace

void ChatListViewController::OnEnable() {
    if (ChatController* chat = SocialChatSession::ControllerOf())
        _privateMessages = chat->privateMessgeRecived.Subscribe([self = engine::Ref(this)](std::string, std::string, std::string) {
            if (self) engine::StartCoroutine(*self, self->ReloadNextFrame());
        });
    if (!searchInputField) return;
    // The handler holds a bare this, so it relies on OnDisable to release the subscription before
    // the list goes.
    _searchChanged = searchInputField->onValueChanged.Subscribe([this](std::string) { OnTextValueChange(); });
}

void ChatListViewController::OnDisable() {
    _searchChanged.Release();
    _privateMessages.Release();
}

engine::Task ChatListViewController::ReloadNextFrame() {
    co_await engine::NextFrame{};
    LoadRecentChat();
}

void ChatListViewController::LoadRecentChat() {
    if (recentChatContent) {
        for (const auto& child : recentChatContent->children())
            if (child->name() != NO_DATA) engine::Destroy(*child);
    }
    // These still point to the rows just destroyed, so they are emptied before new rows are added.
    items.clear();
    searchedItems.clear();
    swipedObject = nullptr;
    // The rows are all shown again, so the search starts over with them.
    if (searchInputField) searchInputField->SetTextWithoutNotify("");
    const ChatController* chat = SocialChatSession::ControllerOf();
    if (chat && chat->recentchat) {
        const auto entries = chat->recentchat->data.content;  // a copy: rows may change the list
        for (const auto& entry : entries) AddRow(entry.fr_id, entry.last_msg);
    }
    // Goes by the rows made and not by the entries received: if no entry has a readable last
    // message, the empty text shows.
    if (noDataObject) noDataObject->SetActive(items.empty());
}

// One partner's row, unless their last message cannot be read.
void ChatListViewController::AddRow(const std::string& fr_id, const std::string& last_msg) {
    // An empty text is not parsed at all; like an unreadable one it gives no row.
    const auto model = last_msg.empty() ? std::nullopt : ChatController::GetChatModel(last_msg);
    if (!model || !chatCell || !recentChatContent) return;
    engine::GameObject& object = engine::Instantiate(*chatCell, recentChatContent.get());
    object.SetName("ChatListCell");
    object.SetActive(true);
    auto* row = object.GetComponent<ChatListCell>();
    if (!row) return;
    items.emplace_back(row);
    const UserDetailsResponseModel* own = GameServices::Current().user();
    const std::string ownId = own ? own->user_id : std::string();
    const std::string ownNick = own ? own->nick_name : std::string();
    // The partner is the sender, unless the user sent it: then the recipient.
    row->UpdateCount(model->otheruserId == ownId ? model->userid : model->otheruserId, socialView.get(), this);
    if (row->lastMsg) row->lastMsg->SetPlainText(model->message);
    if (row->time) row->time->SetText(ChatTimeLabel(model->Time, GameServices::Current().ServerNow()));
    // The row shows the side that is not the user. If the user is "Ann" and userNickName is "Ann",
    // it shows friendNickName; if userNickName is "Bob", it shows "Bob".
    const bool ownIsRecipient = ownNick == model->userNickName;
    if (row->userName) row->userName->SetPlainText(ownIsRecipient ? model->friendNickName : model->userNickName);
    const std::string picture = ownIsRecipient ? model->friendProfilePicture : model->userProfilePicture;
    if (row->proficPic) {
        // The picture can arrive after a reload has destroyed the row, so both the list and the
        // image are tested before it is shown.
        MediaCache::Current().GetProfilePic(picture, false, [self = engine::Ref(this), image = row->proficPic](std::shared_ptr<engine::Sprite> sprite) {
            if (self && image) ShowFetchedPicture(*image, std::move(sprite));
        });
    }
    UserDetailsResponseModel partner;
    partner.user_id = fr_id;
    // The same choice as for the row, tested from the other nickname: with userNickName "Bob" and
    // friendNickName "Ann" for the user "Ann", both name "Bob".
    const bool ownIsSender = model->friendNickName == ownNick;
    partner.nick_name = ownIsSender ? model->userNickName : model->friendNickName;
    partner.profile_picture = ownIsSender ? model->userProfilePicture : model->friendProfilePicture;
    engine::GameObject* open = object.FindChild(OPEN_BUTTON);
    if (auto* button = open ? open->GetComponent<engine::Button>() : nullptr) {
        // The handler keeps its own copy of partner, because the local one ends with AddRow while
        // the button can be tapped much later.
        button->onClick.Add([self = engine::Ref(this), partner] {
            if (self) self->MoveTOChat(partner);
        });
    }
}

void ChatListViewController::MoveTOChat(const UserDetailsResponseModel& partner) {
    UIManager* ui = UIManager::Instance();
    engine::GameObject* chat = ui ? ui->CreateSubScreen(Chathandler::PRIVATE_TEMPLATE, 0, true) : nullptr;
    // The new screen does not know its partner until SetDetals passes it on; if the screen or its
    // handler is missing, nothing happens.
    if (auto* handler = chat ? chat->GetComponentInChildren<Chathandler>() : nullptr) handler->SetDetals(partner);
}

void ChatListViewController::OnTextValueChange() {
    if (searchInputField) OnSearchEnter(searchInputField->text());
}

void ChatListViewController::OnSearchEnter(const std::string& value) {
    if (items.empty()) return;
    // Only leading spaces are dropped: "  bob" searches for "BOB", and spaces alone give an empty
    // query, which shows all rows again. The character is taken as unsigned because isspace is
    // undefined for negative values.
    const auto start = std::find_if(value.begin(), value.end(), [](unsigned char c) { return !std::isspace(c); });
    const std::string query = ToUpper(std::string(start, value.end()));
    searchedItems.clear();
    for (const auto& row : items) {
        if (!row) continue;
        // The query may stand anywhere in the name, in either case: "NN" finds "Anna". A row
        // without a name text shows only while the query is empty.
        const bool match = query.empty() || (row->userName && ToUpper(row->userName->text()).find(query) != std::string::npos);
        // An empty query leaves searchedItems empty, although all rows are visible then.
        if (match && !query.empty()) searchedItems.push_back(row);
        row->gameObject().SetActive(match);
    }
}

void ChatListViewController::RemoveChat(ChatListCell& row) {
    const auto same = [&row](const engine::Ref<ChatListCell>& item) { return item.get() == &row; };
    std::erase_if(items, same);
    std::erase_if(searchedItems, same);
    if (swipedObject.get() == &row) swipedObject = nullptr;
    // Needs the row's userId, so it comes before the row is destroyed.
    if (ChatController* chat = SocialChatSession::ControllerOf()) chat->Deleteuser(row.userId);
    engine::Destroy(row.gameObject());
    if (noDataObject) noDataObject->SetActive(items.empty());
}

void ChatListViewController::MoveOtherCell() {
    // Close also clears swipedObject, so a second call finds nothing to do.
    if (swipedObject) swipedObject->Close();
}

}  // namespace game
