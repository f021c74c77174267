#include "engine/services/MqttChat.h"

#include "engine/log/Log.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <atomic>
#include <charconv>
#include <sstream>
#include <vector>

namespace engine {

namespace {

std::atomic<int> g_clientsOpen{0};
constexpr int KEEPALIVE_SECONDS = 30;
constexpr int QOS = 1;
// Each loop call reads at most one packet; a few a frame keep up with a busy forum.
constexpr int LOOPS_PER_SERVICE = 16;
constexpr char ROOT[] = "huddle";

std::vector<std::string> TopicLevels(const std::string& topic) {
    std::vector<std::string> levels;
    std::stringstream stream(topic);
    for (std::string level; std::getline(stream, level, '/');) levels.push_back(level);
    return levels;
}

}  // namespace

bool SplitChatAddress(const std::string& address, std::string& host, int& port) {
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = address.substr(0, colon);
    const char* first = address.data() + colon + 1;
    const char* last = address.data() + address.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last || value < 1 || value > 65535) return false;
    port = value;
    return true;
}

MqttChat::MqttChat(ChatListener& listener) : _listener(listener) {}

void InitMqttLibraryOnce() {
    static const bool initialised = [] {
        mosquitto_lib_init();
        return true;
    }();
    (void)initialised;
}

int MqttChat::ClientsOpen() { return g_clientsOpen.load(); }

MqttChat::~MqttChat() { Release(); }

bool MqttChat::Connect(const ChatConnectOptions& options) {
    Release();
    _appId = options.appId;
    _userId = options.userId;
    _state = State::Disconnected;
    _failedToStart = true;
    std::string host;
    int port = 0;
    if (!IsChatName(options.appId) || !IsChatName(options.userId) || !SplitChatAddress(options.address, host, port)) {
        Log::Warning("Chat", "cannot connect: the chat address, app id or user id is missing or malformed");
        return false;
    }
    InitMqttLibraryOnce();
    _client = mosquitto_new(options.userId.c_str(), true, this);
    if (!_client) return false;
    ++g_clientsOpen;
    mosquitto_int_option(_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    if (!options.userName.empty() &&
        mosquitto_username_pw_set(_client, options.userName.c_str(),
                                  options.password.empty() ? nullptr : options.password.c_str()) != MOSQ_ERR_SUCCESS) {
        Log::Warning("Chat", "cannot connect: the broker login is malformed");
        return false;
    }
    mosquitto_connect_callback_set(_client, &MqttChat::OnConnect);
    mosquitto_disconnect_callback_set(_client, &MqttChat::OnDisconnect);
    mosquitto_message_callback_set(_client, &MqttChat::OnMessage);
    if (mosquitto_connect_async(_client, host.c_str(), port, KEEPALIVE_SECONDS) != MOSQ_ERR_SUCCESS) return true;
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
    for (int i = 0; i < LOOPS_PER_SERVICE && _client && _state != State::Disconnected; ++i) {
        if (mosquitto_loop(_client, 0, 1) != MOSQ_ERR_SUCCESS) Lost();
    }
}

bool MqttChat::Subscribe(const std::vector<std::string>& channels) {
    if (_state != State::Connected) return false;
    bool all = true;
    for (const auto& channel : channels) {
        all = IsChatName(channel) &&
              mosquitto_subscribe(_client, nullptr, (ChannelTopic(channel) + "/+").c_str(), QOS) == MOSQ_ERR_SUCCESS &&
              all;
    }
    return all;
}

bool MqttChat::Unsubscribe(const std::vector<std::string>& channels) {
    if (_state != State::Connected) return false;
    bool all = true;
    for (const auto& channel : channels) {
        all = IsChatName(channel) &&
              mosquitto_unsubscribe(_client, nullptr, (ChannelTopic(channel) + "/+").c_str()) == MOSQ_ERR_SUCCESS &&
              all;
    }
    return all;
}

bool MqttChat::PublishMessage(const std::string& channelName, const std::string& message, bool forwardToWebhook) {
    if (_state != State::Connected || !IsChatName(channelName)) return false;
    return Publish(ChannelTopic(channelName) + "/" + _userId, message, forwardToWebhook);
}

bool MqttChat::SendPrivateMessage(const std::string& userId, const std::string& message, bool forwardToWebhook) {
    if (_state != State::Connected || !IsChatName(userId)) return false;
    const std::string tail = "/" + _userId + "/" + userId;
    const std::string privateRoot = std::string(ROOT) + "/" + _appId + "/private/";
    const bool delivered = Publish(privateRoot + userId + tail, message, forwardToWebhook);
    // The echo never reaches the web hook: the servers keep each message once.
    const bool echoed = Publish(privateRoot + _userId + tail, message, false);
    return delivered && echoed;
}

void MqttChat::Disconnect(const std::string& /*cause*/) {
    if (_client && _state != State::Disconnected) mosquitto_disconnect(_client);
    _state = State::Disconnected;
    _failedToStart = false;
}

void MqttChat::OnConnect(mosquitto* client, void* self, int code) {
    auto& chat = *static_cast<MqttChat*>(self);
    if (code != 0) {
        Log::Warning("Chat", "the broker refused the connection (code " + std::to_string(code) + ")");
        chat.Lost();
        return;
    }
    const std::string own = std::string(ROOT) + "/" + chat._appId + "/private/" + chat._userId + "/+/+";
    mosquitto_subscribe(client, nullptr, own.c_str(), QOS);
    chat._state = State::Connected;
    chat._listener.OnConnected();
}

void MqttChat::OnDisconnect(mosquitto* /*client*/, void* self, int /*code*/) { static_cast<MqttChat*>(self)->Lost(); }

void MqttChat::OnMessage(mosquitto* /*client*/, void* self, const mosquitto_message* message) {
    if (!message || !message->topic) return;
    std::string payload;
    if (message->payload && message->payloadlen > 0)
        payload.assign(static_cast<const char*>(message->payload), static_cast<std::size_t>(message->payloadlen));
    static_cast<MqttChat*>(self)->Receive(message->topic, std::move(payload));
}

void MqttChat::Lost() {
    if (_state == State::Disconnected) return;
    _state = State::Disconnected;
    _listener.OnDisconnected();
}

void MqttChat::Receive(const std::string& topic, std::string payload) {
    if (_state != State::Connected) return;
    const auto levels = TopicLevels(topic);
    if (levels.size() < 5 || levels[0] != ROOT || levels[1] != _appId) return;
    if (levels[2] == "channel" && levels.size() == 5) {
        _listener.OnGetMessages(levels[3], {levels[4]}, {std::move(payload)});
    } else if (levels[2] == "private" && levels.size() == 6 && levels[3] == _userId) {
        _listener.OnPrivateMessage(levels[4], payload, levels[4] + ":" + levels[5]);
    }
}

bool MqttChat::Publish(const std::string& topic, const std::string& message, bool forwardToWebhook) {
    mosquitto_property* properties = nullptr;
    mosquitto_property_add_string_pair(&properties, MQTT_PROP_USER_PROPERTY, "webhook",
                                       forwardToWebhook ? "true" : "false");
    const int result = mosquitto_publish_v5(_client, nullptr, topic.c_str(), static_cast<int>(message.size()),
                                            message.data(), QOS, false, properties);
    mosquitto_property_free_all(&properties);
    return result == MOSQ_ERR_SUCCESS;
}

std::string MqttChat::ChannelTopic(const std::string& channelName) const {
    return std::string(ROOT) + "/" + _appId + "/channel/" + channelName;
}

void MqttChat::Release() {
    if (!_client) return;
    mosquitto_destroy(_client);
    _client = nullptr;
    --g_clientsOpen;
}

}  // namespace engine
