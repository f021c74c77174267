#include "src/social/SocialHubEntries.h"

#include "src/social/NotificationManager.h"
#include "src/social/NotificationPopUpController.h"
#include "src/social/SocialChatSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

namespace {

void CreatePushObject() {
    if (NotificationManager::Instance()) return;
    auto& push = engine::GameObject::Create(NotificationManager::OBJECT_NAME);
    push.AddComponent<NotificationManager>();
    engine::DontDestroyOnLoad(push);
}

}  // namespace

void RegisterSocialWithHub(HubFeatures& features) {
    features.onCreateHub.push_back(CreatePushObject);
    features.onInitialize.push_back([](GameManager&) {
        if (auto* popUps = engine::GameObject::FindObjectOfType<NotificationPopUpController>(true)) popUps->Initialize();
    });
    features.RegisterDeviceForPushNotifications = [] {
        if (NotificationManager* push = NotificationManager::Instance()) push->RegisterDeviceForPushNotifications();
    };
    features.DidLaunchedFromRemoteNotification = [] {
        if (NotificationManager* push = NotificationManager::Instance()) push->DidLaunchedFromRemoteNotification();
    };
    features.MakeChatSession = [](const std::string& userId) -> std::unique_ptr<ChatSession> {
        return std::make_unique<SocialChatSession>(userId);
    };
}

}  // namespace game
