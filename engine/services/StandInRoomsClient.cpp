/*
 * Serves one client of the in-process room service: requests check the connection and the room,
 * then go to the shared network, which holds the rooms. The client itself keeps just its
 * connection flag, actor number, properties and pending events, so room state is looked up afresh
 * on each query. Listener callbacks are queued and run from Service, in queue order, so an owner
 * that stops calling it hears nothing more.
 */
#include "engine/services/StandInRooms.h"

#include <utility>

namespace engine {

StandInRooms::StandInRooms(RoomListener& listener, std::shared_ptr<StandInRoomNetwork> network)
    : _listener(listener), _network(std::move(network)) {
    _network->Attach(*this);
}

StandInRooms::~StandInRooms() { _network->Detach(*this); }

RoomService::Factory StandInRooms::FactoryOn(std::shared_ptr<StandInRoomNetwork> network) {
    return [network](RoomListener& listener) { return std::make_unique<StandInRooms>(listener, network); };
}

bool StandInRooms::ConnectUsingSettings(const std::string&) {
    if (_connected) return false;
    _connected = true;
    // Each connect takes a fresh number, so after a reconnect this client no longer matches a
    // masterActor recorded under its old one.
    _actor = _network->NextActor();
    Queue([](RoomListener& l) { l.OnConnected(); });
    Queue([](RoomListener& l) { l.OnConnectedToMaster(); });
    return true;
}

void StandInRooms::Lose(RoomDisconnectCause cause) {
    if (!_connected) return;
    // Read before Leave, because InRoom asks the network, whose state Leave changes.
    const bool wasInRoom = InRoom();
    _network->Leave(*this);
    _connected = false;
    // Undelivered events from before the loss are dropped, so the next Service starts with
    // OnLeftRoom (if it was in a room) and OnDisconnected.
    _pending.clear();
    if (wasInRoom) Queue([](RoomListener& l) { l.OnLeftRoom(); });
    Queue([cause](RoomListener& l) { l.OnDisconnected(cause); });
}

void StandInRooms::Disconnect() { Lose(RoomDisconnectCause::DisconnectByClientLogic); }

void StandInRooms::Service() {
    // Delivered events may queue more; those wait for the next call.
    auto events = std::move(_pending);
    _pending.clear();
    // Running from the local list lets a handler queue events or disconnect without disturbing the
    // loop; the rest of this batch is still delivered.
    for (auto& event : events) event(_listener);
}

void StandInRooms::SetLocalPlayerProperties(const RoomProperties& properties) {
    // Merges: keys not named in properties keep their earlier values.
    for (const auto& [key, value] : properties) _properties[key] = value;
}

bool StandInRooms::JoinRandomRoom(const RoomProperties& expected, int maxPlayers) {
    // A refused request stops here and never reaches the network, so a fault armed with
    // FailNextJoin stays armed.
    return _connected && !InRoom() && _network->Join(*this, expected, maxPlayers);
}

bool StandInRooms::CreateRoom(const std::string& name, const RoomOptions& options) {
    return _connected && !InRoom() && _network->Create(*this, name, options);
}

void StandInRooms::LeaveRoom() {
    if (!InRoom()) return;
    _network->Leave(*this);
    Queue([](RoomListener& l) { l.OnLeftRoom(); });
}

bool StandInRooms::InRoom() const { return _network->RoomOf(*this) != nullptr; }

int StandInRooms::PlayerCount() const {
    const auto* room = _network->RoomOf(*this);
    return room ? static_cast<int>(room->players.size()) : 0;
}

bool StandInRooms::IsMasterClient() const {
    const auto* room = _network->RoomOf(*this);
    return room && room->masterActor == _actor;
}

std::vector<RoomPlayer> StandInRooms::OtherPlayers() const {
    std::vector<RoomPlayer> others;
    if (const auto* room = _network->RoomOf(*this)) {
        for (const StandInRooms* player : room->players) {
            if (player != this) others.push_back({player->ActorNumber(), false, player->Properties()});
        }
    }
    return others;
}

void StandInRooms::SetRoomVisible(bool visible) {
    if (auto* room = _network->RoomOf(*this)) room->visible = visible;
}

void StandInRooms::SetRoomOpen(bool open) {
    if (auto* room = _network->RoomOf(*this)) room->open = open;
}

bool StandInRooms::IsRoomVisible() const {
    const auto* room = _network->RoomOf(*this);
    return room && room->visible;
}

bool StandInRooms::IsRoomOpen() const {
    const auto* room = _network->RoomOf(*this);
    return room && room->open;
}

bool StandInRooms::Call(const std::string& method, RoomTarget target, const std::vector<RoomValue>& arguments) {
    if (!_connected || !InRoom()) return false;
    // True means the call was handed to the network, not that it arrived: a Drop or Delay fault
    // does not show in the result.
    _network->Route(*this, {method, target, arguments, _actor});
    return true;
}

}  // namespace engine
