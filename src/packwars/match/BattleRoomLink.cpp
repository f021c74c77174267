/*
 * Translates between the match and named room calls, in both directions. Receive handles played
 * cards and round results first, without asking for a connection; the other known calls are
 * dropped while the room is not connected. Questions from the peer are answered on the spot with a
 * second call, built from what the match returns.
 */
#include "src/packwars/match/BattleRoomLink.h"

#include "src/packwars/battle/PeerMessages.h"
#include "src/packwars/match/BattleMatch.h"

#include "engine/log/Log.h"

namespace game {

using engine::RoomTarget;
using engine::RoomValue;

namespace {

// Gives null both for a missing argument and for one of another kind, so callers need a single
// test before they use it.
template <typename T>
const T* Argument(const std::vector<RoomValue>& arguments, std::size_t index) {
    return index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
}

}  // namespace

void BattleRoomLink::SendBattleId(const std::string& battleId) {
    if (Connected()) _rooms.Call("SendBattleIdToClient", RoomTarget::OthersBuffered, {battleId});
}

void BattleRoomLink::SendCard(const std::string& message) {
    _rooms.Call("SendConfirmedCardToOpponent", RoomTarget::OthersBuffered, {message});
}

void BattleRoomLink::SendCardsExchanged(EBattleStatus masterResult) {
    // The name must stay letter for letter the one Receive compares with, or the other app will
    // not recognise the call.
    _rooms.Call("OnCardsExchaged", RoomTarget::OthersBuffered, {static_cast<int>(masterResult)});
}

void BattleRoomLink::SendClientContinuingWithBot() {
    if (Connected()) _rooms.Call("SendInfoToMaster", RoomTarget::Others, {});
}

void BattleRoomLink::CheckTurnCompletedAtMasterEnd() {
    if (Connected()) _rooms.Call("CheckTurnCompletionAtMaster", RoomTarget::Others, {});
}

bool BattleRoomLink::Receive(const std::string& method, const std::vector<RoomValue>& arguments) {
    if (method == "SendConfirmedCardToOpponent") {
        const auto* text = Argument<std::string>(arguments, 0);
        // A message that cannot be read yields no play, yet the call still counts as known and
        // returns true.
        const auto play = text ? ReadSelectedCardMessage(*text) : std::nullopt;
        if (play) _match.OnOpponentCardConfirmed(*play);
        return true;
    }
    if (method == "OnCardsExchaged") {
        const int* result = Argument<int>(arguments, 0);
        // The range is tested before the cast, so a value such as 3 is logged and dropped and does
        // not become an EBattleStatus.
        if (result && *result >= 0 && *result <= 2) _match.ClearLocalDataOnCardsExchanged(static_cast<EBattleStatus>(*result));
        else engine::Log::Warning("PackWars", "round result that is not one dropped");
        return true;
    }
    // Unknown names are sorted out before the connection test, so they return false even when
    // offline.
    if (method != "SendBattleIdToClient" && method != "CheckTurnCompletionAtMaster" && method != "IsMasterCompletedTurn" &&
        method != "SendInfoToMaster" && method != "PingStatus" && method != "OnApplicationForeground")
        return false;
    if (!Connected()) return true;
    if (method == "PingStatus") {
        const bool* foreground = Argument<bool>(arguments, 0);
        const bool* senderTurn = Argument<bool>(arguments, 1);
        if (!foreground || !senderTurn) return true;
        // A sender that reports being in the background gets no reply. The three values go out in
        // the order and kinds the OnApplicationForeground branch reads: int, int, bool.
        if (const auto answer = _match.OnOpponentBackGroundStatus(*foreground, *senderTurn))
            _rooms.Call("OnApplicationForeground", RoomTarget::OthersBuffered,
                        {answer->remaining, answer->rounds, answer->turnCompleted});
        return true;
    }
    if (method == "OnApplicationForeground") {
        const int* remaining = Argument<int>(arguments, 0);
        const int* rounds = Argument<int>(arguments, 1);
        const bool* completed = Argument<bool>(arguments, 2);
        if (remaining && rounds && completed) _match.CheckCurrentBattle(*remaining, *rounds, *completed);
        return true;
    }
    if (method == "SendBattleIdToClient") {
        if (const auto* id = Argument<std::string>(arguments, 0)) _match.GetCards(*id);
    } else if (method == "CheckTurnCompletionAtMaster") {
        // A client stays silent, as only the master can say whether its turn is completed.
        if (_rooms.IsMasterClient())
            _rooms.Call("IsMasterCompletedTurn", RoomTarget::Others, {_match.CheckTurnCompletedAtMaster()});
    } else if (method == "IsMasterCompletedTurn") {
        if (const bool* done = Argument<bool>(arguments, 0)) _match.CheckTurnCompletedAtMaster(*done);
    } else if (onClientContinuingWithBot) {
        // By elimination this is "SendInfoToMaster", the one known name not handled above.
        onClientContinuingWithBot();
    }
    return true;
}

}  // namespace game
