/*
 * Shows the chat of one contest: a log holds the messages, and a queue of cells mirrors them on
 * screen. Awake starts listening, SetValues chooses the channel and fills the log, and from then
 * on ReceivedForumMessage adds accepted messages one by one. Messages that arrive before SetValues
 * are dropped, as there is no log yet. Sending goes through the chat service and adds no cell
 * itself.
 */
#include "src/contest/chat/ContestChat.h"

#include "src/base/TextCase.h"
#include "src/base/Utils.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestUser.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ChannelChat.h"
#include "src/core/services/ChatService.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

void ContestChat::Awake() {
    // If no channel chat is offered, nothing is subscribed; history can still be shown and
    // SendMessageToForum does not depend on it.
    if (ChannelChat* chat = Offered<ChannelChat>())
        _messages = chat->ListenChannelMessages([self = engine::Ref(this)](const std::string& channel, const std::string& sender,
                                                                         const std::string& message) {
            if (self) self->ReceivedForumMessage(channel, sender, message);
        });
}

// Ends the subscription made in Awake along with the view.
void ContestChat::OnDestroy() { _messages.Release(); }

void ContestChat::SetValues(const std::string& channelName, const std::vector<std::string>& history, const std::string& title,
                            const std::vector<std::string>& flagged) {
    _channel = channelName;
    // A new log replaces the old one, so a second call starts over with the new channel's history.
    _log.emplace(channelName, ContestUserNickName(), ContestUserId());
    _log->SetHistory(history, flagged);
    if (contestNameText) contestNameText->SetText(ToUpper(title));
    if (textField) textField->SetCharacterLimit(ContestChatLog::MAX_LENGTH);
    // Sets the counter for text already in the field, or for an empty string when there is no
    // field.
    OnTextEnter(textField ? textField->text() : std::string());
    Redraw();
    ContestHost::StopSpinner();
    engine::Invoke(*this, "ResetView", 0.5f, [this] { ResetView(); });
}

// Only this contest's channel shows here: the client delivers every channel it subscribed.
void ContestChat::ReceivedForumMessage(const std::string& channelName, const std::string&, const std::string& message) {
    // Receive stands last because it changes the log: without a content object the message must
    // not be logged, or log and cells would differ.
    if (!_log || !chatContent || !_log->Receive(channelName, message)) return;
    // An accepted message is the newest entry, so the last one is drawn without a full Redraw.
    AddCell(_log->entries().back());
    engine::Invoke(*this, "ResetView", 0.1f, [this] { ResetView(); });
}

void ContestChat::Redraw() {
    for (const auto& cell : _cells)
        if (cell) engine::Destroy(*cell);
    _cells.clear();
    if (_log)
        for (const ContestChatLog::Entry& entry : _log->entries()) AddCell(entry);
}

void ContestChat::AddCell(const ContestChatLog::Entry& entry) {
    if (!chatContent) return;
    // The oldest cell goes before the new one is added, so the queue never grows past
    // MAX_MESSAGES.
    if (_cells.size() >= ContestChatLog::MAX_MESSAGES) {
        if (_cells.front()) engine::Destroy(*_cells.front());
        _cells.pop_front();
    }
    // The user's own messages use a separate cell template; the child names below are looked up in
    // both.
    engine::GameObject* cell = engine::Resources::Instantiate(entry.own ? OWN_CELL_PATH : CELL_PATH, chatContent.get());
    if (!cell) return;
    const std::pair<const char*, std::string> texts[] = {
        {"NameText", entry.line.friendNickName},
        {"MessageText", entry.line.message},
        {"TimeText", ContestChatLog::TimeText(GameServices::Current().ServerNow(), entry.line.Time)},
    };
    // A child or label the template lacks is skipped, and the other texts are still set.
    for (const auto& [name, text] : texts)
        if (engine::GameObject* child = cell->FindChild(name))
            if (auto* label = child->GetComponent<engine::Text>()) label->SetPlainText(text);
    _cells.emplace_back(cell);
}

void ContestChat::ResetView() {
    if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

void ContestChat::OnTextEnter(const std::string& text) {
    if (remainingWordCountText) remainingWordCountText->SetText(std::to_string(ContestChatLog::CharactersLeft(text)));
}

void ContestChat::SendMessageToForum() {
    if (!textField) return;
    const std::string outgoing = ContestChatLog::Outgoing(textField->text());
    // When nothing is left to send, the field is emptied and neither the event nor the message
    // goes out.
    if (outgoing.empty()) {
        textField->SetText("");
        return;
    }
    // The word check runs on the prepared text, and its result, not the typed text, is what is
    // sent.
    const std::string filtered = Utils::CheckBadWords(outgoing);
    textField->SetText(filtered);
    AnalyticsManager::FireAnalyticsEvent("Chat", {{"Module", "Contest"}});
    ChatService::Current().SendForumMessage(filtered, _channel);
    textField->SetText("");
}

}  // namespace game
