#include "src/packwars/session/MatchSession.h"

#include "src/packwars/match/BattleMatch.h"

#include "engine/log/Log.h"

// The battle's remote calls through the session: the link to the match, the receivers and the
// senders.
namespace game {

void MatchSession::SetMatch(BattleMatch* match) {
    _match = match;
    _link.reset();
    if (!_rooms || !_match) return;
    _link = std::make_unique<BattleRoomLink>(*_rooms, *_match);
    // The client plays the bot now: this battle cannot go on here.
    _link->onClientContinuingWithBot = [this] {
        _host.LoadLandingScreen();
        ShowNetworkAlert();
    };
}

void MatchSession::OnRemoteCall(const std::string& method, const std::vector<engine::RoomValue>& arguments, int) {
    if (method == "LoadRoom") return LoadRoom();
    // An answer to the presence exchange that finds this app gone from the room ends its battle.
    if (method == "OnApplicationForeground" && !IsConnected()) return _host.LoadLandingScreen();
    if (_link && _link->Receive(method, arguments)) return;
    engine::Log::Warning("PackWars", "remote call not known: " + method);
}

void MatchSession::SetLocalProperty(const std::string& key, const std::string& value) {
    if (IsConnected()) _rooms->SetLocalPlayerProperties({{key, value}});
}

void MatchSession::SendBattleId(const std::string& battleId) {
    if (_link) _link->SendBattleId(battleId);
}

void MatchSession::OnMyCardConfirmed(const std::string& message) {
    if (_link) _link->SendCard(message);
}

void MatchSession::OnCardsExchageSuccess(EBattleStatus masterResult) {
    if (_link) _link->SendCardsExchanged(masterResult);
}

void MatchSession::SendClientContinuingWithBotToMaster() {
    if (_link) _link->SendClientContinuingWithBot();
}

void MatchSession::CheckTurnCompletedAtMasterEnd() {
    if (_link) _link->CheckTurnCompletedAtMasterEnd();
}

}  // namespace game
