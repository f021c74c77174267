/*
 * Offers social's services to other features through the registry and sets up its long-lived scene
 * objects. Small adapters implement the shared interfaces and pass each call on to the chat
 * session, the notification API or the push component. CreateSocialHubObjects has to run before
 * AttachSocialToHub, because attaching prepares the pop-up component only if it finds one.
 */
#include "src/social/SocialOffers.h"

#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"
#include "src/core/services/ChatService.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HomeServices.h"
#include "src/core/seams/PushNotifications.h"
#include "src/net/APIHandler.h"
#include "src/social/TradeChatOffers.h"
#include "src/social/chat/ChannelChatOffer.h"
#include "src/social/chat/SocialChatSession.h"
#include "src/social/notifications/NotificationAPI.h"
#include "src/social/notifications/NotificationManager.h"
#include "src/social/notifications/NotificationPopUpController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

namespace {

class SocialChatSessions final : public ChatSessions {
public:
    // Makes a new session for each call and hands ownership to the caller; the adapter keeps none.
    std::unique_ptr<ChatSession> MakeChatSession(const std::string& userId) override {
        return std::make_unique<SocialChatSession>(SocialChatSession::OptionsFor(userId));
    }
};

class SocialNotificationCount final : public NotificationCount {
public:
    void GetNotificationsCount(const std::string& userId, std::function<void(bool ok, int count)> done) override {
        APIHandler* api = GameServices::Current().api();
        // Without an API handler the callback still runs, at once and with false and 0, so the
        // caller isn't left waiting.
        if (!api) return done(false, 0);
        NotificationAPI(api).GetNotificationsCount(userId, std::move(done));
    }
};

// The push component of the scene, once the hub has made it.
class SocialPush final : public PushNotifications {
public:
    // Looks the component up on each call, so the adapter can be offered before the push object
    // exists; until then the call has no effect.
    void RegisterDeviceForPushNotifications() override {
        if (NotificationManager* push = NotificationManager::Instance()) push->RegisterDeviceForPushNotifications();
    }
    void DidLaunchedFromRemoteNotification() override {
        if (NotificationManager* push = NotificationManager::Instance()) push->DidLaunchedFromRemoteNotification();
    }
    std::string DeviceToken() const override {
        const NotificationManager* push = NotificationManager::Instance();
        // An empty text stands both for no component and for a component whose token hasn't been
        // set.
        return push ? push->deviceToken : std::string();
    }
};

// The forum channel names of the settings, where they give one.
void ApplyChannelSettings() {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return;
    // Works on a local copy of all the names, so a channel without a setting goes back with the
    // value it had.
    HubChatChannels channels = ChatService::Current().Channels();
    const std::pair<const std::string*, std::string*> names[] = {
        {&config->channelGeneralName, &channels.general},
        {&config->channelTradeName, &channels.trade},
        {&config->channelCollectionName, &channels.collection},
        {&config->channelContestName, &channels.contest},
        {&config->channelCardHunterName, &channels.cardHunter},
        {&config->channelPackBattleName, &channels.packBattle},
    };
    for (const auto& [setting, field] : names)
        if (!setting->empty()) *field = *setting;
    // Has to follow the loop: the pairs point into the local copy, and the service gets the new
    // names only through this call.
    ChatService::Current().SetChannels(std::move(channels));
}

}  // namespace

void OfferSocial(FeatureRegistry& registry) {
    // Offered by reference, so the adapters are static and stay valid until the program ends. A
    // later call would offer the same three objects again.
    static SocialChatSessions chats;
    static SocialNotificationCount notifications;
    static SocialPush push;
    registry.Offer<ChatSessions>(chats, "social");
    registry.Offer<NotificationCount>(notifications, "social");
    registry.Offer<PushNotifications>(push, "social");
    OfferTradeChat(registry);
    OfferChannelChat(registry);
}

// Each object is created only if its component isn't found, so calling this again adds no
// duplicates. Both are kept across scene changes.
void CreateSocialHubObjects() {
    if (!NotificationManager::Instance()) {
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

void AttachSocialToHub() {
    ApplyChannelSettings();
    if (auto* popUps = engine::GameObject::FindObjectOfType<NotificationPopUpController>(true)) popUps->Initialize();
}

}  // namespace game
