/*
 * Carries chat over MQTT by building a topic for each message and splitting the topic of each
 * arrival back into channel, sender and recipient. Connect only starts the attempt; Service then
 * drives the network loop, from which the OnMqtt callbacks move the state and call the listener
 * directly. Subscribing and publishing are refused until the broker has accepted the connection.
 */
#include "engine/services/MqttChat.h"

#include "engine/log/Log.h"

#include <sstream>
#include <vector>

namespace engine {

namespace {

constexpr char ROOT[] = "huddle";

// Empty levels in the middle are kept, but a trailing slash adds none: "a//b" gives three levels
// and "a/" gives one.
std::vector<std::string> TopicLevels(const std::string& topic) {
    std::vector<std::string> levels;
    std::stringstream stream(topic);
    for (std::string level; std::getline(stream, level, '/');) levels.push_back(level);
    return levels;
}

}  // namespace

MqttChat::MqttChat(ChatListener& listener) : _listener(listener) {}

MqttChat::~MqttChat() = default;

bool MqttChat::Connect(const ChatConnectOptions& options) {
    _mqtt.Release();
    _appId = options.appId;
    _userId = options.userId;
    _state = State::Disconnected;
    // Set before the checks, so each early return below still leads to OnDisconnected at the next
    // Service; cleared only once a connect is under way.
    _failedToStart = true;
    std::string host;
    int port = 0;
    if (!IsChatName(options.appId) || !IsChatName(options.userId) || !SplitChatAddress(options.address, host, port)) {
        Log::Warning("Chat", "cannot connect: the chat address, app id or user id is missing or malformed");
        return false;
    }
    MqttClient::Login login;
    login.clientId = options.userId;
    login.userName = options.userName;
    login.password = options.password;
    login.mqtt5 = true;
    bool connecting = false;
    if (!_mqtt.Open(login, host, port, connecting)) {
        Log::Warning("Chat", "cannot connect: the broker client or its login could not be set up");
        return false;
    }
    if (!connecting) return true;  // reported as a disconnection at the next Service
    _failedToStart = false;
    _state = State::Connecting;
    return true;
}

void MqttChat::Service() {
    if (_failedToStart) {
        _failedToStart = false;
        _listener.OnDisconnected();
        return;
    }
    // The condition stops the loop as soon as a callback has set the state to Disconnected.
    if (!_mqtt.Loop([this] { return _state != State::Disconnected; })) Lost();
}

bool MqttChat::Subscribe(const std::vector<std::string>& channels) {
    if (_state != State::Connected) return false;
    bool all = true;
    // The running result stands last so that a failed channel does not keep the later ones from
    // being tried.
    for (const auto& channel : channels) all = IsChatName(channel) && _mqtt.Subscribe(ChannelTopic(channel) + "/+") && all;
    return all;
}

bool MqttChat::Unsubscribe(const std::vector<std::string>& channels) {
    if (_state != State::Connected) return false;
    bool all = true;
    for (const auto& channel : channels) all = IsChatName(channel) && _mqtt.Unsubscribe(ChannelTopic(channel) + "/+") && all;
    return all;
}

bool MqttChat::PublishMessage(const std::string& channelName, const std::string& message, bool forwardToWebhook) {
    if (_state != State::Connected || !IsChatName(channelName)) return false;
    return Publish(ChannelTopic(channelName) + "/" + _userId, message, forwardToWebhook);
}

bool MqttChat::SendPrivateMessage(const std::string& userId, const std::string& message, bool forwardToWebhook) {
    if (_state != State::Connected || !IsChatName(userId)) return false;
    // From u1 to u2 in app a, the copies go to huddle/a/private/u2/u1/u2 and
    // huddle/a/private/u1/u1/u2. Both end in sender and recipient, so both readers derive the same
    // channel name, "u1:u2".
    const std::string tail = "/" + _userId + "/" + userId;
    const std::string privateRoot = std::string(ROOT) + "/" + _appId + "/private/";
    const bool delivered = Publish(privateRoot + userId + tail, message, forwardToWebhook);
    // The echo never reaches the web hook: the servers keep each message once.
    const bool echoed = Publish(privateRoot + _userId + tail, message, false);
    return delivered && echoed;
}

void MqttChat::Disconnect(const std::string& /*cause*/) {
    if (_state != State::Disconnected) _mqtt.Disconnect();
    _state = State::Disconnected;
    _failedToStart = false;
}

void MqttChat::OnMqttConnect(int code) {
    if (code != 0) {
        Log::Warning("Chat", "the broker refused the connection (code " + std::to_string(code) + ")");
        Lost();
        return;
    }
    // The two wildcards stand for sender and recipient, so one subscription covers private
    // messages from anyone as well as the echoes.
    _mqtt.Subscribe(std::string(ROOT) + "/" + _appId + "/private/" + _userId + "/+/+");
    _state = State::Connected;
    _listener.OnConnected();
}

void MqttChat::OnMqttDisconnect(int /*code*/) { Lost(); }

void MqttChat::Lost() {
    // One loss can arrive both from the disconnect callback and from the failed loop; the second
    // finds the state already changed and reports nothing.
    if (_state == State::Disconnected) return;
    _state = State::Disconnected;
    _listener.OnDisconnected();
}

void MqttChat::OnMqttMessage(const std::string& topic, std::string payload) {
    if (_state != State::Connected) return;
    const auto levels = TopicLevels(topic);
    // A channel topic has five levels and a private one six, so the shorter count is the least
    // that can be indexed below.
    if (levels.size() < 5 || levels[0] != ROOT || levels[1] != _appId) return;
    if (levels[2] == "channel" && levels.size() == 5) {
        _listener.OnGetMessages(levels[3], {levels[4]}, {std::move(payload)});
    } else if (levels[2] == "private" && levels.size() == 6 && levels[3] == _userId) {
        _listener.OnPrivateMessage(levels[4], payload, levels[4] + ":" + levels[5]);
    }
}

bool MqttChat::Publish(const std::string& topic, const std::string& message, bool forwardToWebhook) {
    return _mqtt.Publish(topic, message, {{"webhook", forwardToWebhook ? "true" : "false"}});
}

std::string MqttChat::ChannelTopic(const std::string& channelName) const {
    return std::string(ROOT) + "/" + _appId + "/channel/" + channelName;
}

}  // namespace engine
