/*
 * Runs one chat session at a time, held in _session, and passes the screens' calls on to it.
 * InitChat gets the session from the ChatSessions offer, and DestroyChat or UnsubscribeChat ends
 * it; calls made without a session do not reach the chat. Subscribing is a separate step, since
 * InitChat names no channels.
 */
#include "src/core/services/ChatService.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/HubAPI.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/seams/PushNotifications.h"
#include "src/net/APIHandler.h"

#include "engine/ui/PerWorld.h"

namespace game {

namespace {
constexpr char DISCONNECT_CAUSE[] = "disconnect by client logic";

}  // namespace

ChatService::ChatService(engine::World&) {}

ChatService& ChatService::Current() { return engine::detail::CurrentOf<ChatService>(); }

void ChatService::InitChat() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // A running session is kept even if the user record has changed, so a session for another user
    // needs the old one ended first.
    if (_session || !user) return;
    // Without a ChatSessions offer _session stays null, and a later InitChat can try again.
    if (ChatSessions* chats = Offered<ChatSessions>()) _session = chats->MakeChatSession(user->user_id);
}

void ChatService::DestroyChat() {
    if (!_session) return;
    _session->Unsubscribe({_channels.general, _channels.trade, _channels.packBattle, _channels.contest,
                           _channels.cardHunter, _channels.collection});
    _session->Disconnect(DISCONNECT_CAUSE);
    // The reset comes last because Unsubscribe and Disconnect still need the session object.
    _session.reset();
}

void ChatService::SubscribeChat(const std::vector<std::string>& channels) {
    if (_session) _session->Subscribe(channels);
}

void ChatService::UnsubscribeChat(const std::vector<std::string>& channels) {
    if (_session) {
        _session->Unsubscribe(channels);
        _session->Disconnect(DISCONNECT_CAUSE);
    }
    _session.reset();
}

void ChatService::SendForumMessage(const std::string& message, const std::string& channelName) {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!_session || !user) return;
    const std::int32_t now = GameServices::Current().ServerNow();
    _session->SendForumMessage(message, channelName, *user, now);
}

// With sendTouser false nothing is sent, whether or not a session runs.
void ChatService::SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message,
                                     bool sendTouser) {
    if (sendTouser && _session) _session->SendPrivateMessage(toUser, message);
}

void ChatService::Blockuser(const std::string& id) {
    if (_session) _session->Blockuser(id);
}

void ChatService::DeleteChatHistory(const std::string& id) {
    if (_session) _session->Deleteuser(id);
    Blockuser(id);
    // This request does not depend on _session: with no chat open the two session calls are
    // skipped, but the server is still asked.
    if (APIHandler* api = GameServices::Current().api()) HubAPI(api).DeleteUserhistory(id);
}

void ChatService::SendChatAnalytics() {
    if (_oneChat.empty() && _groupChat.empty()) return;
    AnalyticsManager::FireUserChatInfo(_groupChat, _oneChat);
    _oneChat = "NO";
    _groupChat = "NO";
}

}  // namespace game
