/*
 * Leads the user from a chosen pack to a battle through service callbacks, host replies and named
 * timers. Once connected, the session joins a random room or creates one; a second player leads to
 * the master's LoadRoom call, an expired wait to the bot. Disconnect and ConnectToRoomService
 * raise _generation, and replies that carry an older number are dropped. Tick must keep running,
 * since it drives both the room client and the timers.
 */
#include "src/packwars/session/MatchSession.h"

#include "src/base/TextCase.h"
#include "src/packwars/match/BattleMatch.h"

#include "engine/log/Log.h"

#include <cmath>
#include <utility>

namespace game {

using engine::RoomTarget;

MatchSession::~MatchSession() = default;

void MatchSession::Init(const Pack& pack, const User& user) {
    connectingToBackgroundUser = 0;
    _pack = pack;
    _user = user;
    // The tutorial battle starts without touching the room service, with the same
    // StartBattle(false) as a bot game.
    if (_host.IsTutorialDue()) {
        _host.SwitchTab(1);
        _host.StartBattle(false);
        return;
    }
    ConnectToRoomService();
}

void MatchSession::ConnectToRoomService() {
    ++_generation;
    _createAttempts = 0;
    // The service is created once and kept over reconnects. SetMatch runs again with the stored
    // match, now that there is a service.
    if (!_rooms) {
        _rooms = engine::RoomService::Create(*this);
        SetMatch(_match);
    }
    _host.KeepScreenAwake(true);
    _host.ShowLobby(true);
    _host.LobbySetData();
    _host.Spinner(true);
    // Armed before connecting, so a connection that never answers still ends.
    _schedule.After(LOBBY_LIMIT, LOBBY, [this] { LobbyLimitReached(); });
    if (!_rooms || !_rooms->ConnectUsingSettings(_user.user_id)) {
        engine::Log::Warning("PackWars", "the room service did not take the connection");
        // Without a service nothing can call back, so the lobby closes at once; a merely refused
        // connection is left to the limit.
        if (!_rooms) LobbyLimitReached();
    }
}

void MatchSession::Reconnect() {
    // Disconnect leaves this count alone, so OnConnectedToMaster sees it above zero and creates a
    // room instead of joining one.
    ++connectingToBackgroundUser;
    Disconnect();
    ConnectToRoomService();
}

void MatchSession::LobbyLimitReached() {
    // Disconnect comes first because it removes the alert; the other way round the user would not
    // see it.
    Disconnect();
    _host.LoadLandingScreen();
    ShowNetworkAlert();
}

void MatchSession::Disconnect() {
    ++_generation;
    if (_rooms) _rooms->Disconnect();
    StopWaitTimer();
    _schedule.CancelAll();
    _host.Spinner(false);
    _host.ShowLobby(false);
    _host.RemoveAlert();
}

void MatchSession::Tick(double seconds) {
    // Room events are handled before the timers advance. If the wait runs out in this same tick,
    // TimeOver does its own player count.
    if (_rooms) _rooms->Service();
    _schedule.Advance(seconds);
    if (IsWaiting()) {
        ShowWaitLeft();
        // The player who waits learns of the second one by this count. The timer is stopped first,
        // so OpponentFound runs once and not on each tick.
        if (_rooms && _rooms->InRoom() && _rooms->PlayerCount() == 2) {
            StopWaitTimer();
            OpponentFound();
        }
    }
}

void MatchSession::OnResume() {
    if (!IsWaiting()) return;
    const int generation = _generation;
    _host.GetServerTimeStamp([this, generation](bool ok, std::int64_t milliseconds) {
        if (!ok || generation != _generation || !IsWaiting()) return;
        // Server time measures the wait across the pause. After 10 seconds 5 remain and the timer
        // is corrected; after 20 the value is -5 and the bot game starts if still connected; from
        // 45 on it is -30 or less and the user goes back to the landing screen.
        const std::int64_t remaining = static_cast<std::int64_t>(WAIT_TIME) - (milliseconds / 1000 - start_timestamp);
        if (remaining > 0) return _schedule.SetRemaining(PVP_TIMER, static_cast<double>(remaining));
        StopWaitTimer();
        if (remaining > -2 * static_cast<std::int64_t>(WAIT_TIME) && IsConnected()) return StartBotGame();
        Disconnect();
        _host.LoadLandingScreen();
    });
}

void MatchSession::OnConnected() {
    if (!IsConnected()) return;
    _rooms->SetLocalPlayerProperties({{"Nickname", _user.nick_name},
                                      {"UserId", _user.user_id},
                                      {"ProfilePic", _user.profile_picture},
                                      {"PackId", _pack.pack_id}});
}

void MatchSession::OnConnectedToMaster() {
    _host.Spinner(false);
    _host.LobbySetInfoText(FINDING);
    if (connectingToBackgroundUser <= 0) JoinRandomRoom();
    else CreateNewRoom();
}

void MatchSession::JoinRandomRoom() {
    if (!IsConnected()) {
        if (_rooms) _rooms->ConnectUsingSettings(_user.user_id);
        return;
    }
    // A refusal on the spot creates a room at once; a failure reported later takes the same path
    // through OnJoinRandomFailed.
    if (!_rooms->JoinRandomRoom({{"PackId", _pack.pack_meta_id}}, 2)) CreateNewRoom();
}

void MatchSession::OnJoinRandomFailed(int, const std::string&) { CreateNewRoom(); }

void MatchSession::CreateNewRoom() {
    if (!IsConnected()) return;
    // Counted before the request, because a refusal below calls OnCreateRoomFailed, which may call
    // back into this method. The count ends that loop after CREATE_ATTEMPTS tries.
    ++_createAttempts;
    const std::string name = std::to_string(std::uniform_int_distribution<int>(0, 9999)(_random));
    engine::RoomOptions options;
    options.maxPlayers = 2;
    options.customRoomProperties = {{"PackId", _pack.pack_meta_id}};
    // The key JoinRandomRoom filters by is also listed for the lobby.
    options.customRoomPropertiesForLobby = {"PackId"};
    if (!_rooms->CreateRoom(name, options)) OnCreateRoomFailed(0, "refused");
}

void MatchSession::OnCreateRoomFailed(int code, const std::string& message) {
    engine::Log::Warning("PackWars", "room not created (" + std::to_string(code) + " " + message + ")");
    // A taken name is tried again with another; the lobby's limit ends a wait that never starts.
    if (_createAttempts < CREATE_ATTEMPTS) CreateNewRoom();
}

void MatchSession::OnJoinedRoom() {
    if (!_rooms) return;
    // Whoever fills the room skips the wait; the first player starts it once the server's time is
    // known.
    if (_rooms->PlayerCount() == 2) return OpponentFound();
    const int generation = _generation;
    _host.GetServerTimeStamp([this, generation](bool ok, std::int64_t milliseconds) {
        if (!ok || generation != _generation) return;
        StartWaitTimer(milliseconds);
    });
}

void MatchSession::StartWaitTimer(std::int64_t serverMilliseconds) {
    StopWaitTimer();
    // From here the wait timer ends the search, so the lobby's limit is no longer needed.
    _schedule.Cancel(LOBBY);
    start_timestamp = serverMilliseconds / 1000;
    _schedule.After(WAIT_TIME, PVP_TIMER, [this] { TimeOver(); });
    ShowWaitLeft();
    _host.LobbySetInfoText(FINDING);
}

void MatchSession::StopWaitTimer() {
    _schedule.Cancel(PVP_TIMER);
    // No real countdown value is -1, so the next wait draws its first number.
    _shownSeconds = -1;
}

void MatchSession::ShowWaitLeft() {
    // Rounded up, so 14.2 shows 15 and 0 appears only at the end. The host is told only when the
    // whole second changes.
    const int seconds = static_cast<int>(std::ceil(_schedule.Remaining(PVP_TIMER)));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _host.LobbySetTimer(seconds, WAIT_TIME);
}

void MatchSession::OpponentFound() {
    _schedule.Cancel(LOBBY);
    _host.LobbySetInfoText(GET_READY);
    SetOpponentUI();
    CheckMasterStatus();
}

void MatchSession::TimeOver() {
    _shownSeconds = -1;
    if (!IsConnected()) {
        Disconnect();
        _host.LoadLandingScreen();
        return ShowNetworkAlert();
    }
    _host.LobbySetInfoText(GET_READY);
    if (!_rooms->InRoom() || _rooms->PlayerCount() < 2) return StartBotGame();
    SetOpponentUI();
    CheckMasterStatus();
}

void MatchSession::SetOpponentUI() {
    const auto others = _rooms ? _rooms->OtherPlayers() : std::vector<engine::RoomPlayer>{};
    if (others.empty()) return;
    const auto& properties = others.front().properties;
    const auto value = [&](const char* key) {
        const auto it = properties.find(key);
        return it == properties.end() ? std::string() : it->second;
    };
    _host.LobbySetOpponentData(ToUpper(value("Nickname")), value("ProfilePic"));
}

void MatchSession::CheckMasterStatus() {
    _host.Spinner(true);
    const int generation = _generation;
    _host.CheckConnectivity([this, generation](bool online) {
        // The reply belongs to an earlier connection if the session disconnected or reconnected
        // meanwhile.
        if (generation != _generation) return;
        _host.Spinner(false);
        if (!online) {
            Disconnect();
            _host.LoadLandingScreen();
            return ShowNetworkAlert();
        }
        // Both clients get here, but only the master sends the call; the other gives it
        // MASTER_WAIT seconds to arrive. If LoadRoom already ran while the check was pending, no
        // timer is set.
        if (IsMasterClient()) {
            _rooms->Call("LoadRoom", RoomTarget::All, {});
        } else if (!isRoomLoaded) {
            _schedule.After(MASTER_WAIT, WAITING_FOR_MASTER, [this] { WaitingForMaster(); });
        }
    });
}

void MatchSession::WaitingForMaster() {
    if (!_rooms || !_rooms->InRoom()) return;
    const int players = _rooms->PlayerCount();
    // Either the master stayed silent or one player is left alone; both cases start a new search.
    if ((players == 2 && !isRoomLoaded) || players == 1) Reconnect();
}

void MatchSession::LoadRoom() {
    // The room is checked again on arrival, since a player may have left after the call was sent.
    if (!IsConnected() || !_rooms->InRoom() || _rooms->PlayerCount() != 2) return Reconnect();
    isRoomLoaded = true;
    _schedule.Cancel(WAITING_FOR_MASTER);
    _schedule.Cancel(LOBBY);
    // The room is hidden and closed before the battle starts, so it takes no newcomers.
    _rooms->SetRoomVisible(false);
    _rooms->SetRoomOpen(false);
    _host.RemoveAlert();
    _host.ShowLobby(false);
    const auto others = _rooms->OtherPlayers();
    _host.UpdateOpponentUserData(others.empty() ? engine::RoomProperties{} : others.front().properties);
    _host.StartBattle(true);
    connectingToBackgroundUser = 0;
}

void MatchSession::StartBotGame() {
    _host.Spinner(true);
    const int generation = _generation;
    _host.CheckConnectivity([this, generation](bool online) {
        // Must be tested before Disconnect, which raises _generation itself. The room is left
        // whether or not the user is online.
        if (generation != _generation) return;
        Disconnect();
        if (!online) {
            _host.LoadLandingScreen();
            return ShowNetworkAlert();
        }
        _host.StartBattle(false);
        _host.RemoveAlert();
    });
}

void MatchSession::ShowNetworkAlert() {
    // Keeps WaitingForMaster from reconnecting behind the alert.
    _schedule.Cancel(WAITING_FOR_MASTER);
    _host.ShowNetworkAlert();
}

void MatchSession::OnLeftRoom() {
    if (_host.IsGameCompleted() || _host.IsBotPlaying()) return;
    // True means this client left the room, false in OnPlayerLeftRoom that the other one did.
    _host.OnRoomLeft(true);
    _host.UpdateBattleTimer(true);
}

void MatchSession::OnPlayerLeftRoom(const engine::RoomPlayer&) {
    if (_host.IsGameCompleted() || _host.IsBotPlaying()) return;
    _host.OnRoomLeft(false);
}

void MatchSession::OnDisconnected(engine::RoomDisconnectCause cause) {
    using Cause = engine::RoomDisconnectCause;
    // Reset for each cause, while only the four below also send the user back to the landing
    // screen.
    isRoomLoaded = false;
    _host.KeepScreenAwake(false);
    if (cause == Cause::Exception || cause == Cause::ServerTimeout || cause == Cause::MaxCcuReached ||
        cause == Cause::OperationLimitExceeded) {
        // Still looking for an opponent: the user is told why the lobby closed.
        const bool searching = _host.IsGameCompleted();
        Disconnect();
        _host.LoadLandingScreen();
        if (searching) ShowNetworkAlert();
    }
}

}  // namespace game
