#pragma once

#include "engine/services/MqttClient.h"
#include "engine/services/RoomService.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The room service across processes: a client of the room host over the chat's MQTT broker
// (engine/services/MqttRoomsProtocol.h), polled from Service like the chat, no thread of its
// own. The room's roster, master and flags are the host's last word, kept here so that the
// queries answer at once.
class MqttRooms : public RoomService, private MqttClientListener {
public:
    MqttRooms(RoomListener& listener, RoomConnectSettings settings);
    ~MqttRooms() override;

    bool ConnectUsingSettings(const std::string& userId) override;
    void Disconnect() override;
    bool IsConnected() const override { return _welcomed; }
    void Service() override;
    void SetLocalPlayerProperties(const RoomProperties& properties) override;
    bool JoinRandomRoom(const RoomProperties& expected, int maxPlayers) override;
    bool CreateRoom(const std::string& name, const RoomOptions& options) override;
    void LeaveRoom() override;
    bool InRoom() const override { return _inRoom; }
    int PlayerCount() const override { return _inRoom ? static_cast<int>(_players.size()) : 0; }
    bool IsMasterClient() const override { return _inRoom && _master == _actor; }
    std::vector<RoomPlayer> OtherPlayers() const override;
    void SetRoomVisible(bool visible) override;
    void SetRoomOpen(bool open) override;
    bool IsRoomVisible() const override { return _inRoom && _visible; }
    bool IsRoomOpen() const override { return _inRoom && _open; }
    bool Call(const std::string& method, RoomTarget target, const std::vector<RoomValue>& arguments) override;

private:
    void OnMqttConnect(int code) override;
    void OnMqttDisconnect(int code) override;
    void OnMqttMessage(const std::string& topic, std::string payload) override;

    bool Send(nlohmann::json request);
    void Lost(RoomDisconnectCause cause);
    void LeaveLocally();
    void Release();

    RoomListener& _listener;
    RoomConnectSettings _settings;
    MqttClient _mqtt{*this};
    std::string _login;
    bool _linked = false;    // the broker took the connection
    bool _lost = false;      // released at the next Service
    bool _welcomed = false;  // the host knows the player
    bool _inRoom = false;
    int _actor = 0;
    std::int64_t _callSeq = 0;  // numbers the calls, rising: the host drops one it has seen
    int _master = 0;
    bool _visible = true;
    bool _open = true;
    std::vector<RoomPlayer> _players;
    RoomProperties _properties;
    std::vector<std::function<void()>> _pending;  // delivered at the next Service
    std::chrono::steady_clock::time_point _helloAt;
};

}  // namespace engine
