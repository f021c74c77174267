#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct Achievement;
struct Card;
struct DailyRewardsResponseData;
struct PackDetail;
struct QuestData;
struct RemainingHours;
struct Score;
struct WheelRewardsData;
struct WheelsData;
struct XPInfoModel;

// The home screen's operations: achievements, quests, daily rewards, spins, the offer wall and
// promo-code claims, the XP list and the streak claim.
class HomeAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;

    // -- home/HomeEndpoints.cpp
    void GetDailyRewardsRemainingTime(
        std::function<void(bool, std::optional<DailyRewardsResponseData>, std::string timestamp)> callback);
    void UpdateDailyRewards(bool isAsync,
                            std::function<void(bool, std::optional<RemainingHours>, int rewards, bool isTimeout)> callback);

    // -- home/HomeListEndpoints.cpp
    void GetAchievementsList(std::function<void(bool, std::vector<Achievement>, bool isTimeout)> callback);
    void GetQuestList(std::function<void(bool, std::vector<QuestData>, bool isTimeout)> callback);
    void GetXPInfo(std::function<void(bool, std::vector<XPInfoModel>)> callback);

    // -- home/HomeClaimEndpoints.cpp
    void ClaimAchievement(bool isAsync, const std::string& achievement_id, const std::string& tier_type,
                          std::function<void(bool, bool isTimeout)> callback);
    void UpdateQuestClaim(const std::string& questId, std::function<void(bool, bool isTimeout)> callback);
    void ClaimFreeSpin(bool isAsync, std::function<void(bool, int spins)> callback);
    // A non-empty purchaseId goes after the named fields: a repeat after a lost reply is charged once.
    void PurchaseSpin(bool isAsync, const std::string& spin_id, std::function<void(bool, int spins, bool isTimeout)> callback,
                      const std::string& purchaseId = "");
    void ClaimOfferWallCurrency(std::function<void(bool, std::optional<Score>)> callback);
    void ClaimPromoCodeRewards(bool isAsync, const std::string& promoCode, const std::string& nickname,
                               APIHandler::TextCallback callback);

    // -- home/HomeRewardEndpoints.cpp
    void GetSpinWheelData(std::function<void(bool, std::optional<WheelsData>)> callback);
    // claim_id names the spin; a repeat of a claim whose reply was lost carries the same one.
    void ClaimSpinReward(bool isAsync, int section_number, int vip, const std::string& id, const std::string& claim_id,
                         std::function<void(bool, std::optional<WheelRewardsData>, bool isTimeout)> callback);
    // The first pack of the reply and its cards; a reply without packs is a success with neither.
    void UpdateStreakReward(
        int order,
        std::function<void(bool, std::optional<PackDetail>, std::optional<std::vector<Card>>, bool isTimeout)> callback);
};

}  // namespace game
