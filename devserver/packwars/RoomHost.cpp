/*
 * Connects to an MQTT broker as the room host, passes well-formed request messages to the
 * RoomTable and publishes the resulting events to the logins they name. Start registers the
 * callbacks before the network thread runs; OnConnect then subscribes, and OnSubscribe sets the
 * ready flag. The callbacks run on the library's thread, so the table is used only under the
 * mutex, and the flag is atomic.
 */
#include "devserver/packwars/RoomHost.h"

#include "engine/log/Log.h"
#include "engine/services/MqttClient.h"
#include "engine/services/MqttRoomsProtocol.h"

#include <mosquitto.h>

#include <sstream>
#include <vector>

namespace devserver {

namespace {

// The host runs its own network thread, but speaks with the clients' settings.
constexpr int QOS = engine::MqttClient::QOS;
constexpr int KEEPALIVE_SECONDS = engine::MqttClient::KEEPALIVE_SECONDS;
constexpr std::size_t MAX_REQUEST_BYTES = 16 * 1024;

std::vector<std::string> Levels(const std::string& topic) {
    std::vector<std::string> levels;
    std::stringstream stream(topic);
    for (std::string level; std::getline(stream, level, '/');) levels.push_back(level);
    return levels;
}

}  // namespace

RoomHost::~RoomHost() { Stop(); }

bool RoomHost::Start(const std::string& address, const std::string& password, std::string& error) {
    // Starting again first tears down the earlier client, so one object never holds two.
    Stop();
    std::string host;
    int port = 0;
    if (!engine::SplitChatAddress(address, host, port)) {
        error = "the rooms broker is not host:port: " + address;
        return false;
    }
    engine::InitMqttLibraryOnce();
    // The clean session means the broker keeps no subscriptions between connections, so OnConnect
    // has to subscribe each time. Passing this makes the library hand the object back as self.
    _client = mosquitto_new(engine::rooms::HOST_LOGIN, true, this);
    if (!_client) {
        error = "cannot make a broker client";
        return false;
    }
    mosquitto_username_pw_set(_client, engine::rooms::HOST_LOGIN, password.empty() ? nullptr : password.c_str());
    mosquitto_connect_callback_set(_client, &RoomHost::OnConnect);
    mosquitto_message_callback_set(_client, &RoomHost::OnMessage);
    mosquitto_subscribe_callback_set(_client, &RoomHost::OnSubscribe);
    // Reconnects by itself, 1 s doubling to 60 s.
    mosquitto_reconnect_delay_set(_client, 1, 60, true);
    // The connect does not wait for the broker: a true result means the attempt is under way, and
    // Ready() tells when requests are being read.
    if (mosquitto_connect_async(_client, host.c_str(), port, KEEPALIVE_SECONDS) != MOSQ_ERR_SUCCESS ||
        mosquitto_loop_start(_client) != MOSQ_ERR_SUCCESS) {
        error = "cannot reach the rooms broker at " + address;
        Stop();
        return false;
    }
    return true;
}

void RoomHost::Stop() {
    // Without a client there is nothing to do, so Start, its failure path and the destructor can
    // all call this.
    if (!_client) return;
    mosquitto_disconnect(_client);
    // The network thread has to end before the client is destroyed, because it works on that
    // client and on this object.
    mosquitto_loop_stop(_client, true);
    mosquitto_destroy(_client);
    _client = nullptr;
    _ready = false;
}

int RoomHost::RoomCount() const {
    std::lock_guard lock(_mutex);
    return _table.RoomCount();
}

void RoomHost::OnConnect(mosquitto* client, void*, int code) {
    if (code != 0) {
        engine::Log::Warning("devserver", "the rooms broker refused the room host (code " + std::to_string(code) + ")");
        return;
    }
    // Each + matches exactly one topic level, here the app id and the login. This runs after a
    // reconnect too.
    mosquitto_subscribe(client, nullptr, "huddle/+/rooms/req/+", QOS);
}

void RoomHost::OnSubscribe(mosquitto*, void* self, int, int, const int*) { static_cast<RoomHost*>(self)->_ready = true; }

void RoomHost::OnMessage(mosquitto* client, void* self, const mosquitto_message* message) {
    // Empty and oversized payloads are dropped before anything is copied or parsed.
    if (!message || !message->topic || !message->payload || message->payloadlen <= 0 ||
        static_cast<std::size_t>(message->payloadlen) > MAX_REQUEST_BYTES)
        return;
    const auto levels = Levels(message->topic);
    // huddle/<appId>/rooms/req/<login>: the broker lets only that login write it.
    if (levels.size() != 5 || levels[0] != "huddle" || levels[2] != "rooms" || levels[3] != "req") return;
    const std::string& appId = levels[1];
    const std::string& login = levels[4];
    const std::string suffix = engine::rooms::LOGIN_SUFFIX;
    // The login must end with the suffix and have at least one character before it; the suffix
    // alone is refused.
    if (login.size() <= suffix.size() || login.compare(login.size() - suffix.size(), suffix.size(), suffix) != 0) return;
    auto& host = *static_cast<RoomHost*>(self);
    std::vector<RoomTable::Event> events;
    {
        // The lock covers only the table call, so a RoomCount caller does not wait while events
        // are published.
        std::lock_guard lock(host._mutex);
        events = host._table.Handle(appId, login,
                                    std::string(static_cast<const char*>(message->payload), static_cast<std::size_t>(message->payloadlen)));
    }
    for (const auto& [to, event] : events) {
        const std::string payload = event.dump();
        const std::string topic = engine::rooms::EventTopic(appId, to);
        // The last argument leaves the message unretained, so a player who subscribes later does
        // not get old events.
        mosquitto_publish(client, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), QOS, false);
    }
}

}  // namespace devserver
