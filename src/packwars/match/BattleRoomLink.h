#pragma once

#include "src/packwars/battle/BattleEnums.h"

#include "engine/services/RoomService.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class BattleMatch;

// The battle's remote calls over the room service: each sender with its name, arguments and
// target, and the receivers that hand a call to the match. A call whose arguments are not of
// the expected kinds is dropped.
class BattleRoomLink {
public:
    BattleRoomLink(engine::RoomService& rooms, BattleMatch& match) : _rooms(rooms), _match(match) {}

    // -- senders; those other than SendCard and SendCardsExchanged need a connection
    void SendBattleId(const std::string& battleId);
    void SendCard(const std::string& message);
    void SendCardsExchanged(EBattleStatus masterResult);
    void SendClientContinuingWithBot();
    void CheckTurnCompletedAtMasterEnd();

    // -- the receiver of every call of the battle, the presence exchange's included ("PingStatus"
    // is answered with "OnApplicationForeground"); false for a call it does not know
    bool Receive(const std::string& method, const std::vector<engine::RoomValue>& arguments);

    // The master learns that the client plays its bot now: the battle cannot go on.
    std::function<void()> onClientContinuingWithBot;

private:
    bool Connected() const { return _rooms.IsConnected(); }

    engine::RoomService& _rooms;
    BattleMatch& _match;
};

}  // namespace game
