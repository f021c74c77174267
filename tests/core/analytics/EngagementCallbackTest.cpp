#include "AnalyticsFixture.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/analytics/CampaignHandOff.h"
#include "src/core/analytics/EngagementCallback.h"

#include "engine/core/World.h"

namespace game {
namespace {

// A world with the callback object and a stand-in for the hub that records what it is told.
class EngagementCallbackTest : public testing::AnalyticsTest {
protected:
    struct RecordingHub final : CampaignHandOff {
        explicit RecordingHub(EngagementCallbackTest& test) : test(test) {}
        bool HasDeepLinkManager() const override { return test.hubHasRouter; }
        // Payloads are kept in arrival order, so a test can tell a dropped action from one
        // delivered late.
        void SetPayLoadData(std::string payload) override { test.payLoadData.push_back(std::move(payload)); }
        void GameFinishLoading() override { ++test.finishLoadingCalls; }
        EngagementCallbackTest& test;
    };

    EngagementCallbackTest() { FeatureRegistry::Current().Replace<CampaignHandOff>(hub, "test"); }

    engine::World world;
    EngagementCallback& callback = EngagementCallback::EnsureInstance();
    bool hubHasRouter = true;
    std::vector<std::string> payLoadData;
    int finishLoadingCalls = 0;
    RecordingHub hub{*this};
};

TEST_F(EngagementCallbackTest, ACampaignsDeepLinkBecomesThePendingPayload) {
    engagement->DeliverPerformedAction(R"({"actitityType":"popup","deepLink":{"t":"store_coins","id":7}})");
    ASSERT_EQ(payLoadData.size(), 1u);
    EXPECT_EQ(payLoadData[0], R"({"t":"store_coins","id":7})");
    EXPECT_EQ(finishLoadingCalls, 1);
}

TEST_F(EngagementCallbackTest, PayloadsWithoutADeepLinkAreIgnored) {
    // From the top: empty text, text that is not JSON, an array instead of an object, an object
    // lacking the key, and JSON cut off after the key.
    for (const char* payload : {"", "not json", "[1,2]", R"({"actitityType":"popup"})", "{\"deepLink\":"}) {
        SCOPED_TRACE(payload);
        engagement->DeliverPerformedAction(payload);
    }
    EXPECT_TRUE(payLoadData.empty());
    EXPECT_EQ(finishLoadingCalls, 0);
}

TEST_F(EngagementCallbackTest, ActionsBeforeTheHubHasARouterAreIgnoredLaterOnesRouted) {
    hubHasRouter = false;
    engagement->DeliverPerformedAction(R"({"deepLink":{"t":"quest"}})");
    EXPECT_TRUE(payLoadData.empty());
    hubHasRouter = true;
    engagement->DeliverPerformedAction(R"({"deepLink":{"t":"profile"}})");
    ASSERT_EQ(payLoadData.size(), 1u);
    EXPECT_EQ(payLoadData[0], R"({"t":"profile"})");
    // The flag follows the hub's answer at the time of an action, so it turns true only with the
    // second one.
    EXPECT_TRUE(callback.hasDeepLinkManager);
}

TEST_F(EngagementCallbackTest, ActionsBeforeTheHubIsOfferedAreIgnoredLaterOnesRouted) {
    FeatureRegistry::Current().Withdraw<CampaignHandOff>(hub);
    engagement->DeliverPerformedAction(R"({"deepLink":{"t":"quest"}})");
    EXPECT_FALSE(callback.hasDeepLinkManager);  // no hub at all yet
    EXPECT_EQ(finishLoadingCalls, 0);
    FeatureRegistry::Current().Offer<CampaignHandOff>(hub, "test");
    engagement->DeliverPerformedAction(R"({"deepLink":{"t":"quest"}})");
    // One entry, not two: the action sent while the hub was withdrawn is lost.
    EXPECT_EQ(payLoadData, std::vector<std::string>{R"({"t":"quest"})"});
}

TEST_F(EngagementCallbackTest, ADestroyedCallbackHearsNothingMore) {
    engine::Destroy(callback.gameObject());
    // The destroyed object gives up its listener by the end of this frame, so the step must come
    // before the delivery.
    world.Step(1.0f / 60);
    engagement->DeliverPerformedAction(R"({"deepLink":{"t":"quest"}})");
    EXPECT_TRUE(payLoadData.empty());
    EXPECT_FALSE(engagement->performedAction.HasListeners());
}

}  // namespace
}  // namespace game
