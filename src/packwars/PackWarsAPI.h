#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/PackDetail.h"
#include "src/model/PackRecords.h"
#include "src/net/EndpointGroup.h"
#include "src/packwars/battle/BattleReplies.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The pack-wars operations on the shared REST client. Every callback runs once, on the main
// thread; a missing or unreadable reply is a plain failure without an alert. isAsync has no
// effect.
class PackWarsAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;

    void CreateBattle(bool isAsync, const detail::Json& body, std::function<void(bool, BattleCreatedInfo)> callback);
    void FetchCardsInBattle(const std::string& battleId, std::function<void(bool, BattleCards)> callback);
    void Exchangecards(bool isAsync, const std::string& battleId, const std::string& body,
                       std::function<void(bool)> callback);
    void FetchPendingBattleInfo(std::function<void(bool, InfoBattle)> callback);
    void BattleSummary(const std::string& battleId, std::function<void(bool, InfoBattle)> callback);
    void UserBattlesHistory(std::function<void(bool, BattleHistory)> callback);
    // start: the page from 0; end: the page size.
    void LeaderBoardBP(int start, int end, std::function<void(bool, game::LeaderBoardBP)> callback);
    void ListingPackWarInStore(const std::string& vipFlag,
                               std::function<void(bool, std::int64_t serverTime, std::vector<PackDetail>)> callback);
    void ListingPackWarInInventory(const std::string& timeStamp, const std::string& limit,
                                   std::function<void(bool, std::vector<PackDetail>, int count)> callback);
    // On a 400 the parsed reply (with its error_object) comes back too; on other failures none.
    void FreeBattlePack(bool isAsync, const std::string& body,
                        std::function<void(bool, std::vector<Card>, std::optional<PackDetail>,
                                           std::optional<PackPurchaseResponse>)> callback);
};

}  // namespace game
