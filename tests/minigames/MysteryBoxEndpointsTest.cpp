/*
 * Checks the requests MysteryBoxAPI sends and how it treats the replies, with a fake HTTP layer in
 * place of a server. A test picks the reply text, makes its calls and runs Frames so that the
 * callbacks have fired before anything is checked. It then looks at the recorded requests, the
 * callback's arguments, the API's clock or the list of alerts. The mapping from reward type
 * strings to kinds is tested on plain data, without a request.
 */
#include "src/minigames/mysterybox/MysteryBoxAPI.h"

#include "common/FakeApiFixture.h"
#include "common/TestSecrets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct MysteryBoxEndpointsTest : testing_support::FakeApiTest {
    // The game and box addresses differ on purpose, so a call sent to the wrong one shows in its
    // URL. The API member already exists when this body installs the config.
    MysteryBoxEndpointsTest() {
        AppConfig config;
        config.remoteConfigURLForMysteryGame = "http://mg.test/game";
        config.remoteConfigURLForMysteryBox = "http://mg.test/box";
        testing_support::SetTestSecrets(config);
        AppConfig::SetInstance(config);
    }
    MysteryBoxAPI mystery{&api};
};

// Only type, count and order are set; the other fields keep their defaults, which the expected
// bodies spell out as 0, "" or [].
MysteryBasket Won(const std::string& typ, int cnt) {
    MysteryBasket basket;
    basket.typ = typ;
    basket.cnt = cnt;
    basket.order = 2;
    return basket;
}

TEST_F(MysteryBoxEndpointsTest, EachOperationSendsItsVerbUrlAndBody) {
    // One reply with an empty data object serves all seven calls, since only the requests and the
    // number of callbacks are checked.
    AnswerAll(R"({"status":200,"message":"OK","timestamp":"1700000000","data":{}})");
    MysteryUpdateBody update;
    update.attributes = {"g1", "u1", 44, 1, {Won("coins", 5)}, 0, 0, 1, "coins"};
    SafeLevelRewardBody report;
    report.attributes = {"g1", 45, {Won("vip", 2)}};
    MysteryRewardClaimBody claim;
    claim.attributes = {"g1", "u1", 30, {}};
    JackpotBasketBody jackpot;
    jackpot.attributes = {"g1", "def-7", 3};
    int answered = 0;
    // Accepts any argument list because the callbacks differ: a claim's gets ok, data and
    // isTimeout, an update's only the two flags.
    auto count = [&answered](auto&&...) { ++answered; };
    mystery.GetMysteryBoxStatus(0, count);
    mystery.GetMysteryJackPotRewards("all", count);
    mystery.CreateMysteryBox(true, MysteryCreateBody{{1}}, count);
    mystery.UpdateMysteryBox(true, update, count);
    mystery.SendSafeLevelRewards(true, report, count);
    mystery.GetJackpotBasket(true, jackpot, count);
    mystery.ClaimMysteryBox(true, claim, count);
    Frames();
    EXPECT_EQ(answered, 7);
    struct Sent {
        std::string verb, url, body;
    };
    // Bodies are compared as text, so key order and empty fields count: reordering the serialised
    // fields breaks this test even if the JSON means the same.
    const std::string basket =
        R"({"typ":"coins","cnt":5,"is_multi":0,"meta_id":"","order":2,"item_list":[],"image_url":""})";
    // Kept in call order, because the loop pairs requests by index. Key names vary between calls:
    // the level is level_no in an update but yard in a report or claim, and the jackpot body sends
    // "g1" as user_game_id and "def-7" as game_id.
    const std::vector<Sent> expected = {
        {"GET", "http://mg.test/box/gameStatus?re_entry=0", ""},
        {"GET", "http://mg.test/game/jackpotRewards?type=all", ""},
        {"POST", "http://mg.test/game", R"({"attributes":{"isFreeGame":1}})"},
        {"PUT", "http://mg.test/game",
         R"({"attributes":{"game_id":"g1","user_id":"u1","level_no":44,"is_free":1,"rewards":[)" + basket +
             R"(],"max_level":0,"conquered":0,"re_entry":1,"reward_type":"coins"}})"},
        {"PUT", "http://mg.test/game/rewards",
         R"({"attributes":{"game_id":"g1","yard":45,"rewards":[{"typ":"vip","cnt":2,"is_multi":0,"meta_id":"","order":2,"item_list":[],"image_url":""}]}})"},
        {"POST", "http://mg.test/game/getJockpotBaskets", R"({"attributes":{"user_game_id":"g1","game_id":"def-7","day_number":3}})"},
        {"POST", "http://mg.test/game/claim", R"({"attributes":{"game_id":"g1","user_id":"u1","yard":30,"rewards":[]}})"},
    };
    // A wrong number of requests has to stop the test here, or the loop could index past the
    // recorded ones.
    ASSERT_EQ(http->Requests().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& request = http->Requests()[i];
        EXPECT_EQ(std::string(engine::MethodName(request.method)), expected[i].verb);
        EXPECT_EQ(request.url, expected[i].url);
        EXPECT_EQ(Body(request), expected[i].body) << request.url;
    }
}

TEST_F(MysteryBoxEndpointsTest, TheRewardTypeIsPercentEncoded) {
    // The space becomes %20 and the ampersand %26; a bare & would end the type at "a b" and start
    // another parameter. The callback is null because only the URL is checked.
    mystery.GetMysteryJackPotRewards("a b&c", nullptr);
    Frames();
    EXPECT_EQ(Last().url, "http://mg.test/game/jackpotRewards?type=a%20b%26c");
}

TEST_F(MysteryBoxEndpointsTest, TheStatusReplySetsTheClockBeforeItsCallbackAndCreationAfter) {
    std::vector<int> seen;
    // The two timestamps lie 800 seconds apart, so a clock reading tells which reply set it.
    http->SetHandler([](const engine::HttpRequest& request) {
        const bool status = request.url.find("gameStatus") != std::string::npos;
        return engine::FakeReply::Text(std::string(R"({"status":200,"timestamp":")") + (status ? "1700000100" : "1700000900") +
                                       R"(","data":{"re_entry_coins":40,"free_game_time":1700000160}})");
    });
    mystery.GetMysteryBoxStatus(0, [&](bool ok, MysteryBoxStatusData data, bool) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(data.re_entry_coins, 40);
        seen.push_back(api.GetCurrentTimeStamp());
    });
    // The status reply must be handled before the creation goes out, as its timestamp is the one
    // the creation callback should still see.
    Frames();
    mystery.CreateMysteryBox(true, {}, [&](bool ok, MysteryGameData, bool) {
        EXPECT_TRUE(ok);
        seen.push_back(api.GetCurrentTimeStamp());
    });
    Frames();
    // Inside the creation callback the clock still reads the status reply's 1700000100; the
    // creation's own 1700000900 appears only afterwards.
    EXPECT_EQ(seen, (std::vector<int>{1700000100, 1700000100}));
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000900);
}

TEST_F(MysteryBoxEndpointsTest, RepliesFailAsTheyShould) {
    struct Case {
        std::string text;
        bool isTimeout;
        std::string alert;
    };
    // A reply that can't be read, including valid JSON whose pack is a string, counts as a timeout
    // and raises no alert. A readable reply with an error status is not a timeout and does raise
    // one.
    const std::vector<Case> cases = {
        {"", true, ""},
        {"not json", true, ""},
        {R"({"status":200,"data":{"pack":"many"}})", true, ""},
        {R"({"status":400,"message":"No game"})", false, "Warning: No game"},
        {R"({"status":401,"message":"Log in again"})", false, "Warning: Log in again"},
    };
    for (const Case& c : cases) {
        // Without this, the alert of the 400 case would still be there to satisfy the check of the
        // 401 case.
        alerts.clear();
        AnswerAll(c.text);
        // Counting catches a callback that never runs, whose inner checks would be skipped
        // unnoticed, as well as one that runs twice.
        int calls = 0;
        mystery.ClaimMysteryBox(true, {}, [&](bool ok, MysteryBoxClaimData data, bool isTimeout) {
            ++calls;
            EXPECT_FALSE(ok);
            EXPECT_TRUE(data.pack.empty());
            EXPECT_EQ(isTimeout, c.isTimeout) << c.text;
        });
        Frames();
        EXPECT_EQ(calls, 1) << c.text;
        if (!c.alert.empty()) EXPECT_FALSE(alerts.empty()) << c.text;
        if (c.alert.empty()) EXPECT_TRUE(alerts.empty()) << c.text;
    }
}

TEST_F(MysteryBoxEndpointsTest, RewardKindsOfTheLobbyLists) {
    struct Case {
        std::string type;
        CommonRewardType kind;
    };
    // "xp" and the empty type have no kind of their own and fall back to Coins.
    for (const Case& c : std::vector<Case>{{"packs", CommonRewardType::Pack},
                                           {"burst", CommonRewardType::Fumble},
                                           {"covers", CommonRewardType::Sleeves},
                                           {"vip", CommonRewardType::VIP},
                                           {"coins", CommonRewardType::Coins},
                                           {"xp", CommonRewardType::Coins},
                                           {"", CommonRewardType::Coins}}) {
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((MysteryBoxJackpotRewardsData{c.type, 1, {}}.Type()), c.kind) << c.type;
    }
}

}  // namespace
}  // namespace game::testing
