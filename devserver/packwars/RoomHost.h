#pragma once

#include "devserver/packwars/RoomTable.h"

#include <atomic>
#include <mutex>
#include <string>

struct mosquitto;
struct mosquitto_message;

namespace devserver {

// Hosts the pack-wars rooms on the chat's broker: reads every player's requests and answers on
// each player's own event topic (engine/services/MqttRoomsProtocol.h). The broker names the
// sender: a player can write only its own request topic. Runs on the library's own thread.
class RoomHost {
public:
    RoomHost() = default;
    ~RoomHost();
    RoomHost(const RoomHost&) = delete;
    RoomHost& operator=(const RoomHost&) = delete;

    // address: "host:port"; password: the host login's, empty when the broker asks none.
    bool Start(const std::string& address, const std::string& password, std::string& error);
    void Stop();
    int RoomCount() const;
    // The host reads the players' requests.
    bool Ready() const { return _ready; }

private:
    static void OnConnect(mosquitto* client, void* self, int code);
    static void OnMessage(mosquitto* client, void* self, const mosquitto_message* message);
    static void OnSubscribe(mosquitto* client, void* self, int mid, int count, const int* granted);

    mosquitto* _client = nullptr;
    std::atomic<bool> _ready = false;
    mutable std::mutex _mutex;
    RoomTable _table;
};

}  // namespace devserver
