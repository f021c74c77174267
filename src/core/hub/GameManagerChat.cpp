#include "src/core/hub/GameManager.h"

#include "src/core/DataHandler.h"
#include "src/net/APIHandler.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/social/ChatController.h"
#include "src/social/ChatModel.h"

namespace game {

namespace {
constexpr char DISCONNECT_CAUSE[] = "disconnect by client logic";
}  // namespace

void GameManager::InitChat() {
    if (chatController || !dataHandler || !dataHandler->userDataModel) return;
    chatController = std::make_unique<ChatController>(dataHandler->userDataModel->user_id);
}

void GameManager::DestroyChat() {
    if (!chatController) return;
    chatController->chatClient.Unsubscribe({channelGeneralName, channelTradeName, channelPackBattleName,
                                            channelContestName, channelCardHunterName, channelCollectionName});
    chatController->chatClient.Disconnect(DISCONNECT_CAUSE);
    chatController.reset();
}

void GameManager::SubscribeChat(const std::vector<std::string>& channels) {
    if (chatController) chatController->chatClient.Subscribe(channels);
}

void GameManager::UnsubscribeChat(const std::vector<std::string>& channels) {
    if (chatController) {
        chatController->chatClient.Unsubscribe(channels);
        chatController->chatClient.Disconnect(DISCONNECT_CAUSE);
    }
    chatController.reset();
}

void GameManager::SendForumMessage(const std::string& message, const std::string& channelName) {
    if (!chatController || !dataHandler || !dataHandler->userDataModel) return;
    const UserDetailsResponseModel& user = *dataHandler->userDataModel;
    ChatModel chat(message, user.nick_name, user.profile_picture);
    chat.Time = apiHandler ? apiHandler->GetCurrentTimeStamp() : 0;
    chat.otheruserId = user.user_id;
    chatController->SendGroupMessage(channelName, ToJsonText(chat));
}

void GameManager::SendPrivateMessage(const UserDetailsResponseModel& toUser, const std::string& message,
                                     bool sendTouser) {
    if (!sendTouser || !chatController) return;
    chatController->SendPrivateMessage(toUser.user_id, message, true);
    chatController->UpdateRecenData(toUser.user_id, message);
    chatController->UpdateChatHistory(toUser.user_id, message);
}

void GameManager::Blockuser(const std::string& id) {
    if (!chatController) return;
    ChatModel blocked;
    blocked.userBlocked = true;
    chatController->SendPrivateMessage(id, ToJsonText(blocked), false);
}

void GameManager::DeleteChatHistory(const std::string& id) {
    if (chatController) chatController->Deleteuser(id);
    Blockuser(id);
    if (apiHandler) apiHandler->DeleteUserhistory(id);
}

void GameManager::SendChatAnalytics() {
    if (oneChat.empty() && groupChat.empty()) return;
    AnalyticsManager::FireUserChatInfo(groupChat, oneChat);
    oneChat = "NO";
    groupChat = "NO";
}

}  // namespace game
