#pragma once

#include "src/minigames/kicktactoe/KickTacToeRecords.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The kick-tac-toe operations of the mini-game service, on the achievements service's host
// (that of its settings URL) under "/achievements/mobile/api/". Each callback runs exactly once: (success, data, isTimeout),
// isTimeout when no reply came or it did not parse. isAsync is accepted and ignored.
class KickTacToeAPI : public EndpointGroup {
public:
    static constexpr char API_PATH[] = "/achievements/mobile/api/";

    using GamesCallback = std::function<void(bool, std::vector<ActiveMiniGame>, bool)>;
    using StatusCallback = std::function<void(bool, KickTacToeData, bool)>;
    using DoneCallback = std::function<void(bool, bool)>;
    using KickCallback = std::function<void(bool, UpdateKickData, bool)>;
    using ClaimCallback = std::function<void(bool, MysteryBoxClaimData, bool)>;

    using EndpointGroup::EndpointGroup;

    // -- minigames/kicktactoe/KickTacToeEndpoints.cpp
    void GetAllActiveMiniGames(GamesCallback action) const;
    void GetKickTacToeUserStatus(StatusCallback action) const;
    // Starts the free game and a paid game alike.
    void BuyEntryForKickTacToe(bool isAsync, const std::string& _id, DoneCallback action) const;
    void UpdateGameKicks(bool isAsync, const UpdateKickTacToeBody& updateBody, KickCallback action) const;
    void ClaimKickTacToeRewards(bool isAsync, const std::string& _id, ClaimCallback action) const;
};

}  // namespace game
