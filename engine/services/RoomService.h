#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A value carried by a remote call.
using RoomValue = std::variant<bool, int, std::string>;
using RoomProperties = std::map<std::string, std::string>;

// Why a client lost the service (the numbers the service reports).
enum class RoomDisconnectCause {
    None = 0,
    Exception = 4,
    ServerTimeout = 5,
    MaxCcuReached = 12,
    DisconnectByClientLogic = 15,  // the client's own Disconnect
    OperationLimitExceeded = 16,
};

// Who a remote call reaches: every player (the sender too), the others present now, or the
// others and, kept in the room, every player who joins later.
enum class RoomTarget { All, Others, OthersBuffered };

struct RoomPlayer {
    int actorNumber = 0;
    bool isLocal = false;
    RoomProperties properties;
};

struct RoomOptions {
    int maxPlayers = 0;
    RoomProperties customRoomProperties;
    std::vector<std::string> customRoomPropertiesForLobby;
};

// Where the room service runs and the login's password (the chat's); the login's name comes
// from the user id given to ConnectUsingSettings.
struct RoomConnectSettings {
    std::string address;  // the broker's "host:port"
    std::string appId;
    std::string password;
};

// What the room service tells its client; every callback runs inside RoomService::Service, on
// the main thread in the frame pump.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnJoinRandomFailed(int code, const std::string& message) = 0;
    virtual void OnCreateRoomFailed(int code, const std::string& message) { (void)code, (void)message; }
    virtual void OnJoinedRoom() = 0;
    virtual void OnLeftRoom() = 0;
    virtual void OnPlayerLeftRoom(const RoomPlayer& other) = 0;
    virtual void OnMasterClientSwitched(const RoomPlayer& newMaster) { (void)newMaster; }
    virtual void OnDisconnected(RoomDisconnectCause cause) = 0;
    virtual void OnRemoteCall(const std::string& method, const std::vector<RoomValue>& arguments, int senderActor) = 0;
};

// The hosted real-time room service: connect, match into rooms of a few players by room
// properties, player properties, remote calls by method name and a master chosen by the
// service. Nothing blocks: outcomes arrive through the listener at a later Service call.
class RoomService {
public:
    using Factory = std::function<std::unique_ptr<RoomService>(RoomListener& listener)>;

    RoomService() = default;
    virtual ~RoomService() = default;
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    // A client of the kind set by SetFactory; without one, a client over the broker of the
    // stored settings; none when neither was set.
    static std::unique_ptr<RoomService> Create(RoomListener& listener);
    static void SetFactory(Factory factory);
    static void SetConnectSettings(RoomConnectSettings settings);

    virtual bool ConnectUsingSettings(const std::string& userId) = 0;
    // Ends the connection; OnDisconnected(DisconnectByClientLogic) follows.
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    virtual void Service() = 0;

    virtual void SetLocalPlayerProperties(const RoomProperties& properties) = 0;
    // Joins a room whose properties include expected and that holds fewer than maxPlayers.
    virtual bool JoinRandomRoom(const RoomProperties& expected, int maxPlayers) = 0;
    virtual bool CreateRoom(const std::string& name, const RoomOptions& options) = 0;
    virtual void LeaveRoom() = 0;

    virtual bool InRoom() const = 0;
    virtual int PlayerCount() const = 0;
    virtual bool IsMasterClient() const = 0;
    virtual std::vector<RoomPlayer> OtherPlayers() const = 0;
    virtual void SetRoomVisible(bool visible) = 0;
    virtual void SetRoomOpen(bool open) = 0;
    virtual bool IsRoomVisible() const = 0;
    virtual bool IsRoomOpen() const = 0;

    virtual bool Call(const std::string& method, RoomTarget target, const std::vector<RoomValue>& arguments) = 0;
};

}  // namespace engine
