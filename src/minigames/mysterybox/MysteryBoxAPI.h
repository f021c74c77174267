#pragma once

#include "src/minigames/mysterybox/MysteryRecords.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The mystery-box game's server operations. Each callback runs exactly once: (success, data,
// isTimeout), isTimeout when no reply came or it did not parse. isAsync is accepted and ignored.
class MysteryBoxAPI : public EndpointGroup {
public:
    using StatusCallback = std::function<void(bool, MysteryBoxStatusData, bool)>;
    using RewardsCallback = std::function<void(bool, std::vector<MysteryBoxJackpotRewardsData>, bool)>;
    using GameCallback = std::function<void(bool, MysteryGameData, bool)>;
    using DoneCallback = std::function<void(bool, bool)>;
    using BasketsCallback = std::function<void(bool, std::vector<MysteryBasket>, bool)>;
    using ClaimCallback = std::function<void(bool, MysteryBoxClaimData, bool)>;

    using EndpointGroup::EndpointGroup;

    // -- minigames/mysterybox/MysteryBoxEndpoints.cpp
    void GetMysteryBoxStatus(int reentry, StatusCallback callback) const;
    // type is "all" or "jackpot".
    void GetMysteryJackPotRewards(const std::string& type, RewardsCallback callback) const;
    // A non-empty purchaseId goes after the body's named fields: a paid repeat is charged once.
    void CreateMysteryBox(bool isAsync, const MysteryCreateBody& body, GameCallback callback,
                          const std::string& purchaseId = "") const;
    void UpdateMysteryBox(bool isAsync, const MysteryUpdateBody& body, DoneCallback callback,
                          const std::string& purchaseId = "") const;
    void SendSafeLevelRewards(bool isAsync, const SafeLevelRewardBody& body, DoneCallback callback) const;
    void GetJackpotBasket(bool isAsync, const JackpotBasketBody& body, BasketsCallback callback) const;
    void ClaimMysteryBox(bool isAsync, const MysteryRewardClaimBody& body, ClaimCallback callback) const;
};

}  // namespace game
