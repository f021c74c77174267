/*
 * Connects the social feature to the hub by filling its HubFeatures entries. Registering only
 * stores the callbacks; the objects are made when the hub runs its creation list, and the
 * initialize list then applies the channel names and prepares the pop-ups. The push entries look
 * their component up at the time of the call, so they can be registered before it exists.
 */
#include "src/social/SocialHubEntries.h"

#include "src/social/notifications/NotificationManager.h"
#include "src/social/notifications/NotificationPopUpController.h"
#include "src/social/chat/SocialChatSession.h"
#include "src/base/AppConfig.h"
#include "src/core/hub/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

namespace {

void CreatePushObject() {
    if (!NotificationManager::Instance()) {
        // Created under the name that Instance() searches for; with another name the check above
        // would fail each time and add a further object.
        auto& push = engine::GameObject::Create(NotificationManager::OBJECT_NAME);
        push.AddComponent<NotificationManager>();
        engine::DontDestroyOnLoad(push);
    }
    if (!engine::GameObject::FindObjectOfType<NotificationPopUpController>(true)) {
        auto& popUps = engine::GameObject::Create("NotificationPopUpController");
        popUps.AddComponent<NotificationPopUpController>();
        engine::DontDestroyOnLoad(popUps);
    }
}

// The forum channel names of the settings, where they give one.
void ApplyChannelSettings(GameManager& hub) {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return;
    // Each pair points at a setting and at the hub's own string, so the loop writes straight into
    // the hub. An empty channelTradeName, for example, leaves hub.channelTradeName as it was.
    const std::pair<const std::string*, std::string*> names[] = {
        {&config->channelGeneralName, &hub.channelGeneralName},
        {&config->channelTradeName, &hub.channelTradeName},
        {&config->channelCollectionName, &hub.channelCollectionName},
        {&config->channelContestName, &hub.channelContestName},
        {&config->channelCardHunterName, &hub.channelCardHunterName},
        {&config->channelPackBattleName, &hub.channelPackBattleName},
    };
    for (const auto& [setting, field] : names)
        if (!setting->empty()) *field = *setting;
}

}  // namespace

void RegisterSocialWithHub(HubFeatures& features) {
    features.onCreateHub.push_back(CreatePushObject);
    features.onInitialize.push_back(ApplyChannelSettings);
    // Searches when the hub initializes instead of capturing the component, which needn't exist at
    // registration; if there is none, the step is skipped.
    features.onInitialize.push_back([](GameManager&) {
        if (auto* popUps = engine::GameObject::FindObjectOfType<NotificationPopUpController>(true)) popUps->Initialize();
    });
    // Without a push component this entry and the next do nothing.
    features.RegisterDeviceForPushNotifications = [] {
        if (NotificationManager* push = NotificationManager::Instance()) push->RegisterDeviceForPushNotifications();
    };
    features.DidLaunchedFromRemoteNotification = [] {
        if (NotificationManager* push = NotificationManager::Instance()) push->DidLaunchedFromRemoteNotification();
    };
    features.MakeChatSession = [](const std::string& userId) -> std::unique_ptr<ChatSession> {
        return std::make_unique<SocialChatSession>(SocialChatSession::OptionsFor(userId, GameManager::GetInstance()));
    };
}

}  // namespace game
