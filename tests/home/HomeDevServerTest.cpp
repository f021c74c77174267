/*
 * Sends nine home requests over real HTTP to a development server on the local machine and checks
 * that its sample replies are read into the expected values. The constructor points each service
 * address at that server. The test then starts all the calls together, waits until nine answers
 * are in and compares them sorted.
 */
#include "src/base/AppConfig.h"
#include "src/home/achievements/Achievement.h"
#include "src/home/HomeReplies.h"
#include "src/home/quests/QuestData.h"
#include "src/model/Score.h"
#include "src/net/APIHandler.h"

#include "common/DevServerApiFixture.h"
#include "src/home/HomeAPI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// The home requests on libcurl against the devserver's sample replies on loopback.
class HomeDevServerTest : public testing_support::DevServerApiTest {
protected:
    // The base address comes from the parent fixture, which is constructed first, so it can be
    // used here.
    HomeDevServerTest() {
        AppConfig config;
        config.remoteConfigURLForUser = base + "/user-service";
        config.remoteConfigURLForPurchaseWithCoin = base + "/inventory-service";
        config.remoteConfigURLForAchievements = base + "/achievements";
        config.remoteConfigURLForQuest = base + "/quests";
        config.remoteConfigURLForClaimFreeSpin = base + "/spin-wheel/free-spin";
        config.remoteConfigURLForPurchaseSpin = base + "/spin-wheel/purchase";
        config.remoteConfigURLForVideoAdClaim = base + "/rewards/video-ad-claim";
        config.remoteConfigURLForPromoCode = base + "/promo-codes";
        config.remoteXPInfoURL = base + "/xp-info";
        Use(config);
    }
};

TEST_F(HomeDevServerTest, EachRequestIsAnsweredFromTheSampleReplies) {
    // Stops at once if the server did not start, instead of waiting for answers that cannot come.
    ASSERT_TRUE(started);
    // Each callback adds one line whether it succeeds or fails, so a failed request still counts
    // towards the nine and its line names it in the comparison.
    std::vector<std::string> answers;
    HomeAPI(&api).ClaimAchievement(true, "a1", "gold", [&](bool ok, bool) { answers.push_back(ok ? "achievement" : "achievement failed"); });
    HomeAPI(&api).UpdateQuestClaim("q1", [&](bool ok, bool) { answers.push_back(ok ? "quest" : "quest failed"); });
    HomeAPI(&api).ClaimFreeSpin(true, [&](bool ok, int spins) { answers.push_back(ok ? "free " + std::to_string(spins) : "free failed"); });
    HomeAPI(&api).PurchaseSpin(true, "w1", [&](bool ok, int spins, bool) {
        answers.push_back(ok ? "bought " + std::to_string(spins) : "bought failed");
    });
    HomeAPI(&api).ClaimOfferWallCurrency([&](bool ok, std::optional<Score> score) {
        answers.push_back(ok && score ? "coins " + std::to_string(score->coins) : "coins failed");
    });
    HomeAPI(&api).ClaimPromoCodeRewards(true, "SUMMER", "Joe", [&](bool ok, std::string message) {
        answers.push_back(ok ? message : "promo failed");
    });
    HomeAPI(&api).GetXPInfo([&](bool ok, std::vector<XPInfoModel> lines) {
        answers.push_back(ok ? "xp " + std::to_string(lines.size()) : "xp failed");
    });
    HomeAPI(&api).GetAchievementsList([&](bool ok, std::vector<Achievement> list, bool) {
        // The list is checked for being empty first, since reading its first element would
        // otherwise be undefined.
        answers.push_back(ok && !list.empty() ? "tiers " + std::to_string(list[0].tiers.size()) : "tiers failed");
    });
    HomeAPI(&api).GetQuestList([&](bool ok, std::vector<QuestData> list, bool) {
        answers.push_back(ok && !list.empty() ? "quest id " + list[0].quest_id : "quests failed");
    });
    ASSERT_TRUE(WaitFor([&] { return answers.size() == 9; }));
    // The answers may arrive in any order, so they are sorted before the comparison. Capital
    // letters sort before small ones, which puts the promo message first.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"Promo code applied: 500 coins", "achievement", "bought 3",
                                                 "coins 1250", "free 1", "quest", "quest id open-packs",
                                                 "tiers 2", "xp 2"}));
}

}  // namespace
}  // namespace game::testing
