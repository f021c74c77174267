#pragma once

#include "engine/services/ChatService.h"
#include "engine/services/MqttClient.h"

#include <string>

namespace engine {

// The chat service over MQTT (libmosquitto), polled from Service: no thread of its own.
// Topics, one level per name:
//   huddle/<appId>/channel/<channel>/<sender>              a forum or contest message
//   huddle/<appId>/private/<reader>/<sender>/<recipient>   a private message, sent once to
//                                                          the recipient and once to the sender
// The broker's access list (config/chat-broker.acl) lets a client write only topics that name
// it as sender and read only its own private topics. The web-hook flag travels as the MQTT 5
// user property "webhook".
class MqttChat : public ChatService, private MqttClientListener {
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

private:
    void OnMqttConnect(int code) override;
    void OnMqttDisconnect(int code) override;
    void OnMqttMessage(const std::string& topic, std::string payload) override;

    void Lost();
    bool Publish(const std::string& topic, const std::string& message, bool forwardToWebhook);
    std::string ChannelTopic(const std::string& channelName) const;

    ChatListener& _listener;
    MqttClient _mqtt{*this};
    State _state = State::Disconnected;
    bool _failedToStart = false;  // reported at the next Service
    std::string _appId;
    std::string _userId;
};

}  // namespace engine
