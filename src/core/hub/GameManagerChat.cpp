/*
 * Opens, uses and closes the hub's single chat session. InitChat makes it from the held user's id,
 * provided a ChatSessions service is offered, and the sending and subscribing calls do nothing
 * until then. DestroyChat and UnsubscribeChat both drop the session, after which InitChat can make
 * a new one.
 */
#include "src/core/hub/GameManager.h"

#include "src/core/DataHandler.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/hub/ChatSession.h"
#include "src/core/registry/FeatureRegistry.h"
#include "src/core/seams/PushNotifications.h"
#include "src/net/APIHandler.h"
#include "src/core/HubAPI.h"

namespace game {

namespace {
constexpr char DISCONNECT_CAUSE[] = "disconnect by client logic";
}  // namespace

void GameManager::InitChat() {
    // An existing session is kept, so a repeated call neither reconnects nor changes the user.
    if (chatSession || !dataHandler || !dataHandler->userDataModel) return;
    if (ChatSessions* chats = Offered<ChatSessions>()) chatSession = chats->MakeChatSession(dataHandler->userDataModel->user_id);
}

void GameManager::DestroyChat() {
    if (!chatSession) return;
    // The channels are left first, then the connection is closed, and the object goes last because
    // both calls need it.
    chatSession->Unsubscribe({chatChannels.general, chatChannels.trade, chatChannels.packBattle, chatChannels.contest,
                              chatChannels.cardHunter, chatChannels.collection});
    chatSession->Disconnect(DISCONNECT_CAUSE);
    chatSession.reset();
}

void GameManager::SubscribeChat(const std::vector<std::string>& channels) {
    if (chatSession) chatSession->Subscribe(channels);
}

// Ends the whole session whatever channels are named, so InitChat must run before SubscribeChat
// has an effect again.
void GameManager::UnsubscribeChat(const std::vector<std::string>& channels) {
    if (chatSession) {
        chatSession->Unsubscribe(channels);
        chatSession->Disconnect(DISCONNECT_CAUSE);
    }
    chatSession.reset();
}

void GameManager::SendForumMessage(const std::string& message, const std::string& channelName) {
    if (!chatSession || !dataHandler || !dataHandler->userDataModel) return;
    const std::int32_t now = apiHandler ? apiHandler->GetCurrentTimeStamp() : 0;
    chatSession->SendForumMessage(message, channelName, *dataHandler->userDataModel, now);
}

void GameManager::SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message,
                                     bool sendTouser) {
    // With sendTouser false the message is dropped.
    if (sendTouser && chatSession) chatSession->SendPrivateMessage(toUser, message);
}

void GameManager::Blockuser(const std::string& id) {
    if (chatSession) chatSession->Blockuser(id);
}

// Also blocks the user. The server request needs just the REST client, so it goes out even with no
// chat session.
void GameManager::DeleteChatHistory(const std::string& id) {
    if (chatSession) chatSession->Deleteuser(id);
    Blockuser(id);
    if (apiHandler) HubAPI(apiHandler).DeleteUserhistory(id);
}

void GameManager::SendChatAnalytics() {
    // One filled value is enough to send both.
    if (oneChat.empty() && groupChat.empty()) return;
    AnalyticsManager::FireUserChatInfo(groupChat, oneChat);
    oneChat = "NO";
    groupChat = "NO";
}

}  // namespace game
