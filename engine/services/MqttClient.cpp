/*
 * Wraps one libmosquitto client whose network work happens only when the owner calls Loop or
 * Flush. Open creates and configures the client and starts its connect; the static callbacks then
 * recover the object from the user pointer and pass results to the listener. Alongside, a
 * process-wide counter follows the connections that are live or being made, changed only through
 * SetLive.
 */
#include "engine/services/MqttClient.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <atomic>
#include <charconv>

namespace engine {

namespace {

std::atomic<int> g_clientsOpen{0};

}  // namespace

bool SplitChatAddress(const std::string& address, std::string& host, int& port) {
    // The last colon separates the port, so "::1:1883" gives host "::1" and port 1883. The port
    // must be digits to the very end: "h:18x", "h:" and "h:65536" all fail.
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

void InitMqttLibraryOnce() {
    // A static local's initialiser runs once, even when several threads arrive together.
    static const bool initialised = [] {
        mosquitto_lib_init();
        return true;
    }();
    (void)initialised;
}

int MqttClient::ClientsOpen() { return g_clientsOpen.load(); }

MqttClient::~MqttClient() { Release(); }

bool MqttClient::Open(const Login& login, const std::string& host, int port, bool& connecting) {
    Release();
    connecting = false;
    InitMqttLibraryOnce();
    _client = mosquitto_new(login.clientId.c_str(), true, this);
    if (!_client) return false;
    _maxPayload = login.maxPayload;
    if (login.mqtt5) mosquitto_int_option(_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    // An empty topic counts as success because there is nothing to set. Will and login both travel
    // in the connect packet, so they must be in place before the connect starts.
    const bool willSet = login.willTopic.empty() ||
                         mosquitto_will_set(_client, login.willTopic.c_str(), static_cast<int>(login.willPayload.size()),
                                            login.willPayload.data(), QOS, false) == MOSQ_ERR_SUCCESS;
    const bool loginSet = login.userName.empty() ||
                          mosquitto_username_pw_set(_client, login.userName.c_str(),
                                                    login.password.empty() ? nullptr : login.password.c_str()) == MOSQ_ERR_SUCCESS;
    if (!willSet || !loginSet) {
        Release();
        return false;
    }
    // Installed before connecting so that no outcome can arrive without a handler.
    mosquitto_connect_callback_set(_client, &MqttClient::OnConnect);
    mosquitto_disconnect_callback_set(_client, &MqttClient::OnDisconnect);
    mosquitto_message_callback_set(_client, &MqttClient::OnMessage);
    // Success here means only that the attempt has started; the broker's answer comes through
    // OnConnect in a later loop.
    connecting = mosquitto_connect_async(_client, host.c_str(), port, KEEPALIVE_SECONDS) == MOSQ_ERR_SUCCESS;
    SetLive(connecting);
    return true;
}

bool MqttClient::LoopOnce() {
    // A timeout of 0 makes the call return without waiting for the socket, so a frame is not held
    // up.
    const bool serviced = mosquitto_loop(_client, 0, 1) == MOSQ_ERR_SUCCESS;
    if (!serviced) SetLive(false);
    return serviced;
}

void MqttClient::SetLive(bool live) {
    // Only a change touches the counter, so a disconnect callback followed by Release subtracts
    // one, not two.
    if (live == _live) return;
    _live = live;
    if (live)
        ++g_clientsOpen;
    else
        --g_clientsOpen;
}

void MqttClient::Flush() {
    for (int i = 0; i < LOOPS_PER_SERVICE && _client && mosquitto_want_write(_client); ++i) mosquitto_loop(_client, 0, 1);
}

bool MqttClient::Publish(const std::string& topic, const std::string& payload, const UserProperties& properties) {
    if (!_client) return false;
    // The list belongs to this function: it stays null without properties, and is freed after the
    // publish whether or not that succeeded.
    mosquitto_property* list = nullptr;
    for (const auto& [key, value] : properties) mosquitto_property_add_string_pair(&list, MQTT_PROP_USER_PROPERTY, key.c_str(), value.c_str());
    const int result = mosquitto_publish_v5(_client, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), QOS,
                                            false, list);
    mosquitto_property_free_all(&list);
    return result == MOSQ_ERR_SUCCESS;
}

bool MqttClient::Subscribe(const std::string& topic) {
    return _client && mosquitto_subscribe(_client, nullptr, topic.c_str(), QOS) == MOSQ_ERR_SUCCESS;
}

bool MqttClient::Unsubscribe(const std::string& topic) {
    return _client && mosquitto_unsubscribe(_client, nullptr, topic.c_str()) == MOSQ_ERR_SUCCESS;
}

void MqttClient::Disconnect() {
    if (_client) mosquitto_disconnect(_client);
}

void MqttClient::Release() {
    if (!_client) return;
    // Leaves the count before the handle goes; a later Release finds null and returns.
    SetLive(false);
    mosquitto_destroy(_client);
    _client = nullptr;
}

void MqttClient::OnConnect(mosquitto*, void* self, int code) {
    auto& client = *static_cast<MqttClient*>(self);
    if (code != 0) client.SetLive(false);
    client._listener.OnMqttConnect(code);
}

void MqttClient::OnDisconnect(mosquitto*, void* self, int code) {
    auto& client = *static_cast<MqttClient*>(self);
    client.SetLive(false);
    client._listener.OnMqttDisconnect(code);
}

void MqttClient::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto& client = *static_cast<MqttClient*>(self);
    if (!message || !message->topic) return;
    // A missing or zero-length payload is delivered as an empty string. A message of exactly the
    // maximum size passes; one byte more is dropped without notice.
    const std::size_t size = message->payload && message->payloadlen > 0 ? static_cast<std::size_t>(message->payloadlen) : 0;
    if (client._maxPayload > 0 && size > client._maxPayload) return;
    std::string payload;
    if (size > 0) payload.assign(static_cast<const char*>(message->payload), size);
    client._listener.OnMqttMessage(message->topic, std::move(payload));
}

}  // namespace engine
