#pragma once

#include <memory>
#include <string>

namespace game {

class ChatSession;

// The push service as the hub and the screens reach it.
class PushNotifications {
public:
    // Registration when the game starts, and the launch payload of a notification.
    virtual void RegisterDeviceForPushNotifications() = 0;
    virtual void DidLaunchedFromRemoteNotification() = 0;
    // The push token of the native push service; empty while there is none.
    virtual std::string DeviceToken() const = 0;

    // The current world's token, empty without a push service.
    static std::string Token();

protected:
    ~PushNotifications() = default;
};

// The chat client for a chat screen of the user given.
class ChatSessions {
public:
    virtual std::unique_ptr<ChatSession> MakeChatSession(const std::string& userId) = 0;

protected:
    ~ChatSessions() = default;
};

}  // namespace game
