#include "src/social/SocialView.h"

#include "src/core/GameServices.h"
#include "src/core/hub/GameManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/net/APIHandler.h"
#include "src/social/chat/SocialChatSession.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

SocialView* SocialView::Current() { return engine::GameObject::FindObjectOfType<SocialView>(); }

void SocialView::Awake() {
    MosvalBase::Awake();
    unreadBook.Load();
}

void SocialView::Start() {
    MosvalBase::Start();
    if (SceneHandler) SceneHandler->OnSceneLoaded();
    GameManager* hub = GameManager::GetInstance();
    if (hub) hub->InitChat();
    ChatController* chat = SocialChatSession::ControllerOf(hub);
    if (!chat) return;
    _privateMessages = chat->privateMessgeRecived.Subscribe(
        [self = engine::Ref(this)](std::string channel, std::string sender, std::string message) {
            if (self) self->MessageRecived(channel, sender, message);
        });
}

void SocialView::OnDestroy() {
    _privateMessages.Release();
    // Only the scene's screen owns the chat; a screen made elsewhere (a test) leaves it.
    if (GameManager* hub = GameManager::GetInstance(); hub && SceneHandler) hub->DestroyChat();
    MosvalBase::OnDestroy();
}

void SocialView::AddreadMessageofUser(const std::string& id, bool updateTime) {
    const APIHandler* api = GameServices::Current().api();
    unreadBook.AddreadMessageofUser(id, updateTime, api ? api->GetCurrentTimeStamp() : 0);
}

int SocialView::GetChathistoryCount(const std::string& id) const {
    const ChatController* chat = SocialChatSession::ControllerOf(GameManager::GetInstance());
    return chat ? unreadBook.GetChathistoryCount(id, chat->privateChatHistory) : 0;
}

bool SocialView::IsBlockedUser(const std::string& userId) const {
    return std::find(blockedUserIds.begin(), blockedUserIds.end(), userId) != blockedUserIds.end();
}

void SocialView::MessageRecived(const std::string& /*channelName*/, const std::string& senderId,
                                const std::string& message) {
    AddreadMessageofUser(senderId, false);
    const auto model = ChatController::GetChatModel(message);
    if (model && model->userBlocked && !IsBlockedUser(senderId)) blockedUserIds.push_back(senderId);
}

}  // namespace game
