#include "src/social/chat/ChatController.h"

#include "src/core/navigation/ScreenId.h"
#include "src/social/chat/ReceivedMessageRule.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <utility>

// The connection side of the chat client: connecting, the per-frame service, reconnection
// with a growing wait, and what the service delivers.
namespace game {

ChatController::ChatController(Options options)
    : chatAppId(options.connect.appId), userid(options.connect.userId), _options(std::move(options)) {
    chatClient = engine::ChatService::Create(*this);
    Connect();
}

ChatController::~ChatController() {
    // The client must not call back into a half-destroyed listener.
    chatClient.reset();
}

void ChatController::Connect() {
    _reconnectAt.reset();
    engine::ChatConnectOptions connect = _options.connect;
    connect.appId = chatAppId;
    connect.appVersion = chatAppVersion;
    connect.userId = userid;
    if (chatClient) chatClient->Connect(connect);
}

void ChatController::Service() {
    if (!chatClient) return;
    chatClient->Service();
    if (_reconnectAt && Now() >= *_reconnectAt) Connect();
}

bool ChatController::IsConnected() const { return _connected; }

std::optional<double> ChatController::SecondsToReconnect() const {
    if (!_reconnectAt) return std::nullopt;
    return *_reconnectAt - Now();
}

void ChatController::OnConnected() {
    _connected = true;
    _backoff.Reset();
    connectionChanged.Raise(true);
    const std::optional<ScreenId> screen =
        _options.currentScreen ? std::optional<ScreenId>(_options.currentScreen()) : std::nullopt;
    if (screen == ScreenId::Social) {
        const ForumChannels& c = _options.channels;
        Subscribe(c.SubscriptionOrder());
        GetFriendsList();
        DownloadForumHistories();
    } else if (screen != ScreenId::Contest) {
        GetFriendsList();
    }
}

void ChatController::DownloadForumHistories() {
    const ForumChannels& c = _options.channels;
    bool asked = false;
    for (const std::string* channel : {&c.General, &c.CardHunter, &c.Contest, &c.PackBattle, &c.Trade, &c.Collection}) {
        if (ForumHistory(*channel)) continue;
        asked = true;
        GetForumHistory(*channel);
    }
    if (!asked) dataChatDownloaded.Raise();  // all held: the screens waiting for them go on
}

void ChatController::OnDisconnected() {
    const bool wasConnected = _connected;
    _connected = false;
    const double wait = _backoff.Next();
    _reconnectAt = Now() + wait;
    if (wasConnected) engine::Log::Info("Chat", "the chat connection was lost; trying again shortly");
    connectionChanged.Raise(false);
}

// What others send is kept only within the sizes anyone may send, and only when its body names
// the user who published it as the sender.
void ChatController::OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                                   const std::vector<std::string>& messages) {
    for (std::size_t i = 0; i < senders.size() && i < messages.size(); ++i) {
        if (!AcceptedChatMessage(messages[i], senders[i])) {
            engine::Log::Info("Chat", "a forum message was dropped: too long, or not from its publisher");
            continue;
        }
        ChannelMessgeRecived.Raise(channelName, senders[i], messages[i]);
        UpdateForumHistory(messages[i], channelName);
    }
}

void ChatController::OnPrivateMessage(const std::string& sender, const std::string& message,
                                      const std::string& channelName) {
    if (!AcceptedChatMessage(message, sender)) {
        engine::Log::Info("Chat", "a private message was dropped: too long, or not from its publisher");
        return;
    }
    privateMessgeRecived.Raise(channelName, sender, message);
    if (sender == userid) return;  // the echo of an own message, recorded when it was sent
    UpdateRecenData(sender, message);
    UpdateChatHistory(sender, message);
}

double ChatController::Now() const {
    if (_options.clock) return _options.clock();
    return engine::World::Exists() ? engine::World::Current().clock().unscaledTime : 0.0;
}

}  // namespace game
