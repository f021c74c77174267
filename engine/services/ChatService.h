#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the chat service tells its client. Every callback runs inside ChatService::Service, on
// the thread that calls it (the main thread, once a frame).
class ChatListener {
public:
    virtual ~ChatListener() = default;

    virtual void OnConnected() = 0;
    // The connection failed or was lost; not after the client's own Disconnect.
    virtual void OnDisconnected() = 0;
    // Messages published on a channel the client subscribed to, its own included.
    virtual void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                               const std::vector<std::string>& messages) = 0;
    // A message sent privately to this client, or this client's own private send echoed back.
    // channelName is "<sender>:<recipient>".
    virtual void OnPrivateMessage(const std::string& sender, const std::string& message,
                                  const std::string& channelName) = 0;
};

// Where and as whom a chat client connects. The application id is a setting, never built in.
struct ChatConnectOptions {
    std::string address;  // "host:port" of the service
    std::string appId;
    std::string appVersion;
    std::string userId;  // the client's identity on the service
    // The broker's login, when it asks for one; settings only, never logged.
    std::string userName;
    std::string password;
};

// The hosted publish/subscribe chat service: forum channels, one-to-one private messages and
// the connection state. Nothing blocks: Connect starts an attempt whose outcome arrives through
// the listener at a later Service call.
class ChatService {
public:
    enum class State { Disconnected, Connecting, Connected };
    using Factory = std::function<std::unique_ptr<ChatService>(ChatListener& listener)>;

    ChatService() = default;
    virtual ~ChatService() = default;
    ChatService(const ChatService&) = delete;
    ChatService& operator=(const ChatService&) = delete;

    // A client of the current kind: the MQTT one unless a factory was set.
    static std::unique_ptr<ChatService> Create(ChatListener& listener);
    // Tests: the kind Create makes; null restores the MQTT one.
    static void SetFactory(Factory factory);

    // False when the attempt cannot even start (bad options); OnDisconnected follows either way.
    virtual bool Connect(const ChatConnectOptions& options) = 0;
    // Sends what is queued and delivers what arrived, through the listener.
    virtual void Service() = 0;
    virtual bool Subscribe(const std::vector<std::string>& channels) = 0;
    virtual bool Unsubscribe(const std::vector<std::string>& channels) = 0;
    // forwardToWebhook asks the service to hand the message to the servers' history as well.
    virtual bool PublishMessage(const std::string& channelName, const std::string& message,
                                bool forwardToWebhook) = 0;
    virtual bool SendPrivateMessage(const std::string& userId, const std::string& message,
                                    bool forwardToWebhook) = 0;
    // Ends the connection at once, without a callback.
    virtual void Disconnect(const std::string& cause) = 0;
    virtual State GetState() const = 0;
};

// A channel name or user id that can stand as one level of a topic: not empty, at most 128
// bytes, no "/", "+", "#", ":", control characters or NUL.
bool IsChatName(const std::string& name);

}  // namespace engine
