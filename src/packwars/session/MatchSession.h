#pragma once

#include "src/packwars/battle/BattleEnums.h"
#include "src/packwars/match/BattleRoomLink.h"
#include "src/packwars/match/BattleSchedule.h"
#include "src/packwars/session/MatchSessionHost.h"

#include "engine/services/RoomService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace game {

class BattleMatch;

// Finds the opponent of a battle on the room service and starts the battle: against the one who
// fills the room, or against the bot when nobody comes within the wait. Carries the battle's
// remote calls both ways and turns the service's disconnects and leavers into the scene's
// reactions. Runs on its own clock (Tick), which also services the room client.
class MatchSession : public engine::RoomListener {
public:
    static constexpr double WAIT_TIME = 15;
    static constexpr double MASTER_WAIT = 2;
    // A lone player whose wait never started (the server clock or the room failed) is told
    // and sent back after this long.
    static constexpr double LOBBY_LIMIT = 30;
    static constexpr int CREATE_ATTEMPTS = 3;
    static constexpr const char* CONNECTION_ERROR =
        "CONNECTION ERROR HAS OCCURRED. PLEASE CHECK YOUR NETWORK CONNECTIVITY AND TRY AGAIN";
    static constexpr const char* FINDING = "HANG TIGHT, WE ARE FINDING YOU AN OPPONENT";
    static constexpr const char* GET_READY = "GET READY TO BATTLE. GOOD LUCK!";

    struct User {
        std::string user_id;
        std::string nick_name;
        std::string profile_picture;
    };
    struct Pack {
        std::string pack_id;
        std::string pack_meta_id;
        std::string brand_id;
    };

    MatchSession(MatchSessionHost& host, unsigned seed) : _host(host), _random(seed) {}
    ~MatchSession() override;

    // The battle whose remote calls the session carries; the match outlives the session's use.
    void SetMatch(BattleMatch* match);
    // Starts everything for a chosen battle pack.
    void Init(const Pack& pack, const User& user);
    void Disconnect();
    void Tick(double seconds);
    // The app is back from the background.
    void OnResume();

    bool IsConnected() const { return _rooms && _rooms->IsConnected(); }
    bool IsMasterClient() const { return _rooms && _rooms->IsMasterClient(); }
    bool IsRoomLoaded() const { return isRoomLoaded; }
    bool IsWaiting() const { return _schedule.Has(PVP_TIMER); }
    int ReconnectCount() const { return connectingToBackgroundUser; }
    const Pack& userpack() const { return _pack; }

    // -- the battle's senders
    void SetLocalProperty(const std::string& key, const std::string& value);
    void SendBattleId(const std::string& battleId);
    void OnMyCardConfirmed(const std::string& message);
    void OnCardsExchageSuccess(EBattleStatus masterResult);
    void SendClientContinuingWithBotToMaster();
    void CheckTurnCompletedAtMasterEnd();
    void ShowNetworkAlert();

    // -- engine::RoomListener
    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnJoinRandomFailed(int code, const std::string& message) override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerLeftRoom(const engine::RoomPlayer& other) override;
    void OnDisconnected(engine::RoomDisconnectCause cause) override;
    void OnRemoteCall(const std::string& method, const std::vector<engine::RoomValue>& arguments, int senderActor) override;

private:
    static constexpr const char* PVP_TIMER = "PVP_TIMER";
    static constexpr const char* WAITING_FOR_MASTER = "WaitingForMaster";
    static constexpr const char* LOBBY = "LOBBY_LIMIT";

    void ConnectToRoomService();
    void Reconnect();
    void JoinRandomRoom();
    void CreateNewRoom();
    void StartWaitTimer(std::int64_t serverMilliseconds);
    void StopWaitTimer();
    void TimeOver();
    void SetOpponentUI();
    void CheckMasterStatus();
    void WaitingForMaster();
    void LoadRoom();
    void StartBotGame();
    void OpponentFound();
    void ShowWaitLeft();
    void LobbyLimitReached();

    MatchSessionHost& _host;
    std::mt19937 _random;
    BattleSchedule _schedule;
    std::unique_ptr<engine::RoomService> _rooms;
    std::unique_ptr<BattleRoomLink> _link;
    BattleMatch* _match = nullptr;
    Pack _pack;
    User _user;
    std::int64_t start_timestamp = 0;
    bool isRoomLoaded = false;
    int connectingToBackgroundUser = 0;
    int _createAttempts = 0;
    int _shownSeconds = -1;
    int _generation = 0;  // a reply of an earlier connection is dropped
};

}  // namespace game
