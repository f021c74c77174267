#pragma once

#include "engine/services/RoomService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class StandInRooms;

// The room service in process: rooms, random matching by properties, the master and its
// hand-over, remote calls (buffered ones replayed to later joiners), with faults a test can
// inject. Shared by the test and its clients, which outlive neither.
class StandInRoomNetwork {
public:
    enum class CallFault { None, Drop, Duplicate, Delay };
    struct SentCall {
        std::string method;
        RoomTarget target = RoomTarget::All;
        std::vector<RoomValue> arguments;
        int sender = 0;
    };

    // Faults.
    void FailNextJoin() { _failJoin = true; }
    void FailNextCreate() { _failCreate = true; }
    // Every call from now is dropped, sent twice or held until ReleaseDelayed.
    void SetCallFault(CallFault fault) { _callFault = fault; }
    void ReleaseDelayed();
    // The client loses the service with cause.
    void DropClient(StandInRooms& client, RoomDisconnectCause cause);
    // The room's master role moves to its next player.
    void HandOverMaster(StandInRooms& inRoom);
    const std::vector<SentCall>& Sent() const { return _sent; }
    int RoomCount() const { return static_cast<int>(_rooms.size()); }

    // Clients only.
    struct Room {
        std::string name;
        RoomOptions options;
        bool visible = true;
        bool open = true;
        std::vector<StandInRooms*> players;
        int masterActor = 0;
        std::vector<SentCall> buffered;
    };
    void Attach(StandInRooms& client);
    void Detach(StandInRooms& client);
    int NextActor() { return ++_actors; }
    bool Join(StandInRooms& client, const RoomProperties& expected, int maxPlayers);
    bool Create(StandInRooms& client, const std::string& name, const RoomOptions& options);
    void Leave(StandInRooms& client);
    void Route(StandInRooms& sender, const SentCall& call);
    Room* RoomOf(const StandInRooms& client);
    const Room* RoomOf(const StandInRooms& client) const;

private:
    void Deliver(Room& room, StandInRooms& sender, const SentCall& call);

    std::vector<StandInRooms*> _clients;
    std::vector<std::unique_ptr<Room>> _rooms;
    std::vector<std::pair<StandInRooms*, SentCall>> _held;
    std::vector<SentCall> _sent;
    CallFault _callFault = CallFault::None;
    bool _failJoin = false;
    bool _failCreate = false;
    int _actors = 0;
};

// A room-service client on a StandInRoomNetwork; what reaches it is delivered at its next
// Service call.
class StandInRooms : public RoomService {
public:
    StandInRooms(RoomListener& listener, std::shared_ptr<StandInRoomNetwork> network);
    ~StandInRooms() override;

    static Factory FactoryOn(std::shared_ptr<StandInRoomNetwork> network);

    bool ConnectUsingSettings(const std::string& userId) override;
    void Disconnect() override;
    bool IsConnected() const override { return _connected; }
    void Service() override;
    void SetLocalPlayerProperties(const RoomProperties& properties) override;
    bool JoinRandomRoom(const RoomProperties& expected, int maxPlayers) override;
    bool CreateRoom(const std::string& name, const RoomOptions& options) override;
    void LeaveRoom() override;
    bool InRoom() const override;
    int PlayerCount() const override;
    bool IsMasterClient() const override;
    std::vector<RoomPlayer> OtherPlayers() const override;
    void SetRoomVisible(bool visible) override;
    void SetRoomOpen(bool open) override;
    bool IsRoomVisible() const override;
    bool IsRoomOpen() const override;
    bool Call(const std::string& method, RoomTarget target, const std::vector<RoomValue>& arguments) override;

    int ActorNumber() const { return _actor; }
    const RoomProperties& Properties() const { return _properties; }

    // The network only.
    void Queue(std::function<void(RoomListener&)> event) { _pending.push_back(std::move(event)); }
    void Lose(RoomDisconnectCause cause);

private:
    RoomListener& _listener;
    std::shared_ptr<StandInRoomNetwork> _network;
    bool _connected = false;
    int _actor = 0;
    RoomProperties _properties;
    std::vector<std::function<void(RoomListener&)>> _pending;
};

}  // namespace engine
