/*
 * Runs room membership and remote calls as JSON over MQTT: requests go out on this player's
 * request topic and the host's answers come in on its event topic. The broker's acceptance sets
 * _linked and sends a hello, the host's welcome sets _welcomed, and a joined event sets _inRoom.
 * Incoming messages update the local state at once, but listener callbacks wait in _pending until
 * Service has left the network loop. A loss sets _lost, and the client is released outside that
 * loop.
 */
#include "engine/services/MqttRooms.h"

#include "engine/log/Log.h"
#include "engine/services/MqttChat.h"
#include "engine/services/MqttRoomsProtocol.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {

// MqttClient drops anything larger before it is parsed here.
constexpr std::size_t MAX_EVENT_BYTES = 16 * 1024;
constexpr auto HELLO_AGAIN = std::chrono::seconds(2);

}  // namespace

MqttRooms::MqttRooms(RoomListener& listener, RoomConnectSettings settings) : _listener(listener), _settings(std::move(settings)) {}

MqttRooms::~MqttRooms() { Release(); }

bool MqttRooms::ConnectUsingSettings(const std::string& userId) {
    // A lost connection may still hold its client until the next Service; releasing it here lets a
    // new attempt start at once. A connection that is not lost makes the call fail instead.
    if (_lost) Release();
    if (_mqtt.IsOpen()) return false;
    std::string host;
    int port = 0;
    if (!rooms::IsRoomUserId(userId) || !IsChatName(_settings.appId) || !SplitChatAddress(_settings.address, host, port)) {
        Log::Warning("Rooms", "cannot connect: the broker address, app id or user id is missing or malformed");
        return false;
    }
    _login = rooms::LoginOf(userId);
    MqttClient::Login login;
    login.clientId = _login;
    login.userName = _login;
    login.password = _settings.password;
    // Should the connection drop, the broker tells the host in the player's name.
    login.willTopic = rooms::RequestTopic(_settings.appId, _login);
    login.willPayload = nlohmann::json{{"op", "bye"}}.dump();
    login.maxPayload = MAX_EVENT_BYTES;
    bool connecting = false;
    if (!_mqtt.Open(login, host, port, connecting)) return false;
    // Open keeps the client in this case, so Lost passes its open check and queues the
    // disconnection. The caller gets true and hears of the failure from Service.
    if (!connecting) Lost(RoomDisconnectCause::Exception);
    return true;
}

void MqttRooms::Disconnect() {
    if (!_mqtt.IsOpen()) return;
    // The order matters: the bye needs _linked, which Lost clears, and Lost does nothing once
    // Release has closed the client. OnDisconnected stays queued for the next Service.
    Send({{"op", "bye"}});
    _mqtt.Disconnect();
    _mqtt.Flush();  // the last packets go out before the socket closes
    Lost(RoomDisconnectCause::DisconnectByClientLogic);
    Release();
}

void MqttRooms::Service() {
    // A failure before the broker's acceptance counts as an exception, one after it as a timeout.
    // If a callback has already reported the loss, this call changes nothing.
    if (!_mqtt.Loop([this] { return !_lost; })) Lost(_linked ? RoomDisconnectCause::ServerTimeout : RoomDisconnectCause::Exception);
    // Released here, never inside the library's own loop.
    if (_lost) Release();
    // The host may have missed the first hello (not yet there, or restarted).
    if (_linked && !_welcomed && std::chrono::steady_clock::now() - _helloAt > HELLO_AGAIN) {
        // Restarting the clock spaces the retries more than two seconds apart until the welcome
        // arrives.
        _helloAt = std::chrono::steady_clock::now();
        Send({{"op", "hello"}});
    }
    // Delivered events may queue more; those wait for the next call.
    auto events = std::move(_pending);
    _pending.clear();
    for (auto& event : events) event();
}

void MqttRooms::SetLocalPlayerProperties(const RoomProperties& properties) {
    // The merged copy keeps what cannot be sent yet: without a link Send fails, and the welcome
    // later sends the whole set. While linked, only the properties given here go out.
    for (const auto& [key, value] : properties) _properties[key] = value;
    Send({{"op", "props"}, {"props", properties}});
}

bool MqttRooms::JoinRandomRoom(const RoomProperties& expected, int maxPlayers) {
    return !_inRoom && Send({{"op", "join"}, {"expected", expected}, {"max", maxPlayers}});
}

bool MqttRooms::CreateRoom(const std::string& name, const RoomOptions& options) {
    return !_inRoom && Send({{"op", "create"},
                             {"name", name},
                             {"max", options.maxPlayers},
                             {"props", options.customRoomProperties},
                             {"lobby", options.customRoomPropertiesForLobby}});
}

void MqttRooms::LeaveRoom() {
    // _inRoom stays set until the host answers with "left" or the connection is lost.
    if (_inRoom) Send({{"op", "leave"}});
}

std::vector<RoomPlayer> MqttRooms::OtherPlayers() const {
    std::vector<RoomPlayer> others;
    if (!_inRoom) return others;
    for (const RoomPlayer& player : _players) {
        if (player.actorNumber != _actor) others.push_back(player);
    }
    return others;
}

void MqttRooms::SetRoomVisible(bool visible) {
    if (!_inRoom) return;
    // Takes effect locally before the host answers; the next room event overwrites it.
    _visible = visible;
    Send({{"op", "visible"}, {"value", visible}});
}

void MqttRooms::SetRoomOpen(bool open) {
    if (!_inRoom) return;
    _open = open;
    Send({{"op", "open"}, {"value", open}});
}

bool MqttRooms::Call(const std::string& method, RoomTarget target, const std::vector<RoomValue>& arguments) {
    // The number advances before the publish is tried, so a failed send leaves a gap; outside a
    // room it does not move.
    return _inRoom && Send({{"op", "call"},
                                       {"seq", ++_callSeq},
                                       {"method", method},
                                       {"target", rooms::TargetName(target)},
                                       {"args", rooms::ToJson(arguments)}});
}

bool MqttRooms::Send(nlohmann::json request) {
    // True means the library took the message, not that the host has received it.
    return _linked && _mqtt.Publish(rooms::RequestTopic(_settings.appId, _login), request.dump());
}

void MqttRooms::OnMqttConnect(int code) {
    if (code != 0) {
        Log::Warning("Rooms", "the broker refused the connection (code " + std::to_string(code) + ")");
        Lost(RoomDisconnectCause::Exception);
        return;
    }
    // Send refuses to work until this is set. Subscribing comes before the hello so that the
    // host's answer has a subscription to arrive on.
    _linked = true;
    _mqtt.Subscribe(rooms::EventTopic(_settings.appId, _login));
    _helloAt = std::chrono::steady_clock::now();
    Send({{"op", "hello"}});
}

void MqttRooms::OnMqttDisconnect(int code) {
    // Code 0 follows this side's own Disconnect, which reports its cause itself.
    if (code != 0) Lost(RoomDisconnectCause::ServerTimeout);
}

void MqttRooms::OnMqttMessage(const std::string& /*topic*/, std::string payload) {
    // With exceptions off, malformed text yields a discarded value, which fails the object check
    // below.
    const nlohmann::json event = nlohmann::json::parse(payload, nullptr, false);
    if (!event.is_object() || !event.contains("ev") || !event["ev"].is_string()) return;
    const std::string kind = event["ev"];
    // A missing or non-integer field reads as 0.
    const auto number = [&](const char* key) { return event.contains(key) && event[key].is_number_integer() ? event[key].get<int>() : 0; };
    const auto text = [&](const char* key) { return event.contains(key) && event[key].is_string() ? event[key].get<std::string>() : std::string(); };
    if (kind == "welcome") {
        // Repeated hellos can bring repeated welcomes; only the first one announces the
        // connection.
        if (_welcomed) return;
        _welcomed = true;
        _actor = number("actor");
        if (!_properties.empty()) Send({{"op", "props"}, {"props", _properties}});
        // Queued because this runs inside the library's loop, where a listener calling Disconnect
        // would destroy the client in use.
        _pending.push_back([this] { _listener.OnConnected(); });
        _pending.push_back([this] { _listener.OnConnectedToMaster(); });
    } else if (kind == "room" && event.contains("players") && event["players"].is_array()) {
        // Filled separately so that one malformed entry leaves the previous player list untouched.
        std::vector<RoomPlayer> players;
        for (const auto& player : event["players"]) {
            if (!player.is_object() || !player.contains("actor") || !player["actor"].is_number_integer()) return;
            const auto properties = rooms::PropertiesFromJson(player.value("props", nlohmann::json::object()));
            if (!properties) return;
            players.push_back({player["actor"].get<int>(), player["actor"].get<int>() == _actor, *properties});
        }
        // Kept to detect a change of master: from 1 to 2 inside a room raises the switch if player
        // 2 is listed, while from 0 to 1 is the first known master and raises nothing.
        const int before = _master;
        _players = std::move(players);
        _master = number("master");
        _visible = event.value("visible", true);
        _open = event.value("open", true);
        if (_inRoom && before != 0 && before != _master) {
            for (const RoomPlayer& player : _players) {
                if (player.actorNumber == _master) _pending.push_back([this, player] { _listener.OnMasterClientSwitched(player); });
            }
        }
    } else if (kind == "joined") {
        _inRoom = true;
        _pending.push_back([this] { _listener.OnJoinedRoom(); });
    } else if (kind == "joinFailed") {
        _pending.push_back([this, code = number("code"), message = text("message")] { _listener.OnJoinRandomFailed(code, message); });
    } else if (kind == "createFailed") {
        _pending.push_back([this, code = number("code"), message = text("message")] { _listener.OnCreateRoomFailed(code, message); });
    } else if (kind == "left") {
        LeaveLocally();
        _pending.push_back([this] { _listener.OnLeftRoom(); });
    } else if (kind == "otherLeft") {
        // Only the actor number is known here; the properties stay empty.
        RoomPlayer gone{number("actor"), false, {}};
        _pending.push_back([this, gone] { _listener.OnPlayerLeftRoom(gone); });
    } else if (kind == "call" && _inRoom) {
        auto arguments = rooms::ValuesFromJson(event.value("args", nlohmann::json()));
        const std::string method = text("method");
        if (!arguments || method.empty()) return Log::Warning("Rooms", "a remote call that does not read dropped");
        _pending.push_back([this, method, arguments = std::move(*arguments), sender = number("sender")] {
            _listener.OnRemoteCall(method, arguments, sender);
        });
    }
}

void MqttRooms::LeaveLocally() {
    _inRoom = false;
    _players.clear();
    _master = 0;
    _visible = _open = true;
}

void MqttRooms::Lost(RoomDisconnectCause cause) {
    // Lets each connection report one loss only, and keeps the first cause.
    if (!_mqtt.IsOpen() || _lost) return;
    // Read before LeaveLocally clears it, so that OnLeftRoom can be queued ahead of
    // OnDisconnected.
    const bool wasInRoom = _inRoom;
    LeaveLocally();
    _welcomed = _linked = false;
    _lost = true;
    // What the broker still held for this client is gone with it.
    _pending.clear();
    if (wasInRoom) _pending.push_back([this] { _listener.OnLeftRoom(); });
    _pending.push_back([this, cause] { _listener.OnDisconnected(cause); });
}

void MqttRooms::Release() {
    // _pending is left alone: the callbacks Lost queued must outlive the client to be delivered by
    // Service.
    _mqtt.Release();
    _lost = false;
}

}  // namespace engine
