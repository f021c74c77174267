/*
 * Claims quests and achievement tiers over real HTTP and checks that the server grants a reward
 * once, refuses it when repeated or not yet earned, and still reports it as claimed afterwards.
 * The helpers block until the callback has stored the outcome, so the claims of a test reach the
 * server in the order written. Each test ends by fetching the list, which shows that the claim was
 * kept and not just acknowledged.
 */
#include "src/base/AppConfig.h"
#include "src/home/achievements/Achievement.h"
#include "src/home/quests/QuestData.h"
#include "src/net/APIHandler.h"

#include "common/DevServerApiFixture.h"
#include "devserver/home/QuestEndpoints.h"
#include "src/home/HomeAPI.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Quest and achievement claims on libcurl against the devserver, which remembers them.
class RewardClaimDevServerTest : public testing_support::DevServerApiTest {
protected:
    // Reads base, so the parent fixture must have set it by the time this body runs.
    RewardClaimDevServerTest() {
        AppConfig config;
        config.remoteConfigURLForAchievements = base + "/achievements";
        config.remoteConfigURLForQuest = base + "/quests";
        Use(config);
    }
    // The outcome of one claim: whether it was granted.
    std::optional<bool> ClaimQuest(const std::string& id) {
        // Left empty when no answer arrives in time. An empty optional equals neither true nor
        // false, so the caller's comparison then fails too.
        std::optional<bool> granted;
        HomeAPI(&api).UpdateQuestClaim(id, [&](bool ok, bool) { granted = ok; });
        EXPECT_TRUE(WaitFor([&] { return granted.has_value(); })) << "the claim was answered";
        return granted;
    }
    std::optional<bool> ClaimTier(const std::string& id, const std::string& tier) {
        // Works as in ClaimQuest; the callback's second flag is ignored, so a time-out and a
        // refusal both come back as false.
        std::optional<bool> granted;
        HomeAPI(&api).ClaimAchievement(true, id, tier, [&](bool ok, bool) { granted = ok; });
        EXPECT_TRUE(WaitFor([&] { return granted.has_value(); })) << "the claim was answered";
        return granted;
    }
};

TEST_F(RewardClaimDevServerTest, AReadyQuestIsClaimedOnceAndStaysClaimed) {
    ASSERT_TRUE(started);
    EXPECT_EQ(ClaimQuest("spin-daily"), true);
    EXPECT_EQ(ClaimQuest("spin-daily"), false);   // already claimed
    EXPECT_EQ(ClaimQuest("open-packs"), false);   // not done yet
    std::vector<QuestData> quests;
    // Set from ok, so a failed reply lets the wait run out instead of passing with an empty list.
    bool listed = false;
    HomeAPI(&api).GetQuestList([&](bool ok, std::vector<QuestData> list, bool) {
        listed = ok;
        quests = std::move(list);
    });
    ASSERT_TRUE(WaitFor([&] { return listed; }));
    // Guards the two indexed reads below.
    ASSERT_GE(quests.size(), 2u);
    EXPECT_EQ(quests[0].quest_id, "open-packs");
    EXPECT_FALSE(quests[0].claimed);
    EXPECT_EQ(quests[1].quest_id, "spin-daily");
    EXPECT_TRUE(quests[1].claimed);
}

TEST_F(RewardClaimDevServerTest, AReachedTierIsClaimedOnceWithAnEmptyPut) {
    ASSERT_TRUE(started);
    EXPECT_EQ(ClaimTier("spinner", "silver"), false);  // no spins yet
    // Changes the server's state directly instead of spinning ten times. The spins go to
    // "anonymous" because this fixture stores no token. Ten are enough for silver but not for
    // gold, as the next claims show.
    server->WithState([](nlohmann::ordered_json& state) { devserver::CountSpins(state, "anonymous", 10); });
    EXPECT_EQ(ClaimTier("spinner", "silver"), true);
    EXPECT_EQ(ClaimTier("spinner", "silver"), false);
    EXPECT_EQ(ClaimTier("spinner", "gold"), false);  // target not met
    // Searches the whole request log, so the refused silver claims, which use the same path, may
    // match as well.
    bool sawEmptyPut = false;
    for (const auto& request : server->Requests())
        sawEmptyPut = sawEmptyPut || (request.method == "PUT" && request.path == "/achievements/spinner/tier/silver/claim" &&
                                      request.body.empty());
    EXPECT_TRUE(sawEmptyPut);
    std::vector<Achievement> list;
    bool listed = false;
    HomeAPI(&api).GetAchievementsList([&](bool ok, std::vector<Achievement> got, bool) {
        listed = ok;
        list = std::move(got);
    });
    ASSERT_TRUE(WaitFor([&] { return listed; }));
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(list[1].achievement_id, "spinner");
    // Index 1 is the silver tier just claimed and index 2 is gold. at() throws on a shorter list
    // instead of reading past its end.
    EXPECT_TRUE(list[1].tiers.at(1).claimed);
    EXPECT_FALSE(list[1].tiers.at(2).claimed);
}

}  // namespace
}  // namespace game::testing
