#pragma once

#include "engine/services/ChatService.h"

#include <string>

struct mosquitto;
struct mosquitto_message;

namespace engine {

// The chat service over MQTT (libmosquitto), polled from Service: no thread of its own.
// Topics, one level per name:
//   huddle/<appId>/channel/<channel>/<sender>              a forum or contest message
//   huddle/<appId>/private/<reader>/<sender>/<recipient>   a private message, sent once to
//                                                          the recipient and once to the sender
// The broker's access list (config/chat-broker.acl) lets a client write only topics that name
// it as sender and read only its own private topics. The web-hook flag travels as the MQTT 5
// user property "webhook".
class MqttChat : public ChatService {
public:
    explicit MqttChat(ChatListener& listener);
    ~MqttChat() override;

    bool Connect(const ChatConnectOptions& options) override;
    void Service() override;
    bool Subscribe(const std::vector<std::string>& channels) override;
    bool Unsubscribe(const std::vector<std::string>& channels) override;
    bool PublishMessage(const std::string& channelName, const std::string& message, bool forwardToWebhook) override;
    bool SendPrivateMessage(const std::string& userId, const std::string& message, bool forwardToWebhook) override;
    void Disconnect(const std::string& cause) override;
    State GetState() const override { return _state; }

    // Clients of the process that hold a broker connection or are making one. The broker is a
    // real-time peer: a headless frame loop paces itself to the clock while any is open.
    static int ClientsOpen();

private:
    static void OnConnect(mosquitto* client, void* self, int code);
    static void OnDisconnect(mosquitto* client, void* self, int code);
    static void OnMessage(mosquitto* client, void* self, const mosquitto_message* message);

    void Lost();
    void Receive(const std::string& topic, std::string payload);
    bool Publish(const std::string& topic, const std::string& message, bool forwardToWebhook);
    std::string ChannelTopic(const std::string& channelName) const;
    void Release();

    ChatListener& _listener;
    mosquitto* _client = nullptr;
    State _state = State::Disconnected;
    bool _failedToStart = false;  // reported at the next Service
    std::string _appId;
    std::string _userId;
};

// "host:port" split; false when it is not one (no host, a port outside 1..65535).
bool SplitChatAddress(const std::string& address, std::string& host, int& port);

// Sets up the broker client library, once in the process, for every client that connects.
void InitMqttLibraryOnce();

}  // namespace engine
