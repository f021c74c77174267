/*
 * Checks how the hub treats a launch payload, a JSON text whose "t" field names what the app
 * should open. The first test feeds payloads straight to CanLoadHome(), which decides between the
 * home scene and the router. The rest run a whole start for a registered user through Launch(),
 * which swaps the registered PayloadRouter for a recording one or withdraws it. The router reports
 * back through the hub's deeplinkAction: true ends the launch where the router left it, false
 * falls back to the home scene. Token, server reply and payload must be in place before the hub
 * starts.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/seams/ScreenOffers.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

// A finished user with a nickname, which without a payload would land on the home scene, so a
// different outcome here comes from the payload.
constexpr char REGISTERED_USER[] = R"({"user_id":"u1","nick_name":"Ace","source":"Email","on_boarding_v2":1})";

// The match is on the whole string and is case-sensitive: "store_coins" is listed, while
// "Store_coins" and "store_coins " with a trailing space are not. Nor does a listed prefix count,
// since "contest" is in the table and "contest_Rewards" still goes home.
TEST_F(HubTest, CanLoadHomeIsFalseExactlyForTheListedPayloadTypes) {
    const std::vector<std::string> listed = {
        "quest", "store_vip", "logout", "trade_match_reject", "Kick", "url", "daily_packs", "profile",
        "cardHunter", "auction_Bid", "mysteryBox", "auction_Reject", "store_packs", "follow",
        "direct_trade_reject", "auction_expired", "settings", "spin_wheel", "trade_revise", "trade_Create",
        "myTrades", "store_coins", "collection", "open_trade_success", "auction_Success", "open_trade_reject",
        "contest", "trade_Feature", "daily_coins", "trade_Bid", "direct_trade_success", "trade_Request",
        "referral", "store_boxes", "social", "achievement", "store_deal", "trade_match_success", "friend",
        "trade_All", "trade_match", "daily_calendar", "auction_All", "trade_couter", "packBattle", "newsFeed",
        "inventory"};
    // Catches an entry added to or lost from the table by accident; a type added on purpose needs
    // this number raised too.
    ASSERT_EQ(listed.size(), 47u);
    for (const auto& type : listed) {
        // The raw strings wrap the type in JSON, so "quest" becomes {"t":"quest"}.
        hub->SetPendingPayload(R"({"t":")" + type + R"("})");
        EXPECT_FALSE(hub->CanLoadHome()) << type;
    }
    // Text that is not JSON, an array, an object without "t" and a "t" that is a number all count
    // as home, so a malformed payload cannot keep the user from it.
    const std::vector<std::string> home = {"",          "not json",         "[1,2]",          R"({"url":"x"})",
                                           R"({"t":5})", R"({"t":"ads"})",   R"({"t":"contest_Rewards"})",
                                           R"({"t":"Store_coins"})", R"({"t":"store_coins "})"};
    for (const auto& payload : home) {
        hub->SetPendingPayload(payload);
        EXPECT_TRUE(hub->CanLoadHome()) << payload;
    }
}

// A registered user launched from a payload: the router gets it instead of the home scene.
class PayloadLaunchTest : public HubTest {
protected:
    // router stands in for the deep-link router; null: no router at all.
    void Launch(const std::string& payload, std::function<void(const std::string&)> router) {
        StoreToken(LoggedIn());
        Reply(HttpMethod::Get, USER_DETAILS_URL, Envelope(REGISTERED_USER));
        engine::Application::SetLaunchPayload(payload);
        Initialize();
        // Set after Initialize(), so that a router registered during it is the one replaced or
        // withdrawn below, and before StartGame(), which does the routing.
        _router.route = std::move(router);
        FeatureRegistry& registry = FeatureRegistry::Current();
        // A null router gives an empty std::function, which tests false; the registered router, if
        // there is one, is then withdrawn so that the lookup finds none.
        if (_router.route) registry.Replace<PayloadRouter>(_router, "test");
        else if (PayloadRouter* real = registry.Find<PayloadRouter>()) registry.Withdraw(*real);
        hub->StartGame();
        Frames();
    }
    std::vector<std::string> routed;

private:
    // Registered by reference and held by the fixture, so it outlives the launch that calls it.
    struct Router final : PayloadRouter {
        void LoadPayLoadData(const std::string& json) override { route(json); }
        std::function<void(const std::string&)> route;
    } _router;
};

TEST_F(PayloadLaunchTest, AListedTypeGoesToTheRouterWithoutTheHomeScene) {
    Launch(R"({"t":"store_coins"})", [this](const std::string& json) {
        routed.push_back(json);
        hub->DeepLinks().deeplinkAction(true);  // the router opened the store
    });
    EXPECT_EQ(routed, (std::vector<std::string>{R"({"t":"store_coins"})"}));
    EXPECT_NE(RequestedScene(), SceneType::HomeScene);
    EXPECT_EQ(ActivityCount("Launch"), 0);
    EXPECT_TRUE(hub->IsFinishLoadingCalled());
    // The callback is emptied once the router has answered, so a later answer cannot act on this
    // launch again.
    EXPECT_FALSE(hub->DeepLinks().deeplinkAction);
    EXPECT_EQ(hub->PendingPayload(), R"({"t":"store_coins"})");  // kept after routing
}

// Repeats the steps of Launch() by hand, because Launch() would replace or withdraw the app's own
// router, the one under test here.
TEST_F(PayloadLaunchTest, TheAppsRouterOpensTheStoresCoinsTab) {
    StoreToken(LoggedIn());
    Reply(HttpMethod::Get, USER_DETAILS_URL, Envelope(REGISTERED_USER));
    engine::Application::SetLaunchPayload(R"({"t":"store_coins"})");
    Initialize();
    hub->StartGame();
    Frames();
    EXPECT_EQ(RequestedScene(), SceneType::StoreScene);
    EXPECT_EQ(ActivityCount("Launch"), 0);
}

TEST_F(PayloadLaunchTest, APayloadTheRouterCannotOpenEndsOnTheHomeScene) {
    Launch(R"({"t":"trade_Feature"})", [this](const std::string& json) {
        routed.push_back(json);
        hub->DeepLinks().deeplinkAction(false);  // a locked module
    });
    EXPECT_EQ(routed.size(), 1u);
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
}

TEST_F(PayloadLaunchTest, WithoutARouterAListedTypeEndsOnTheHomeScene) {
    Launch(R"({"t":"store_coins"})", nullptr);
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
}

TEST_F(PayloadLaunchTest, AnUnlistedTypeOpensHomeWithTheLaunchActivity) {
    Launch(R"({"t":"contest_Rewards"})", [this](const std::string& json) { routed.push_back(json); });
    EXPECT_TRUE(routed.empty());
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
    EXPECT_EQ(ActivityCount("Launch"), 1);
}

// The early call comes before any user record exists. It must leave the finished flag unset, or
// the real launch would take its routing as already done and the router would get nothing.
TEST_F(PayloadLaunchTest, AnEarlyCallBeforeTheUserIsKnownDoesNotBlockTheLaunchRouting) {
    hub->SetPendingPayload(R"({"t":"store_coins"})");
    hub->GameFinishLoading();  // an engagement action before the hub has started
    EXPECT_FALSE(hub->IsFinishLoadingCalled());
    Launch(R"({"t":"store_coins"})", [this](const std::string& json) {
        routed.push_back(json);
        hub->DeepLinks().deeplinkAction(true);
    });
    EXPECT_EQ(routed.size(), 1u);
}

}  // namespace
}  // namespace game::testing
