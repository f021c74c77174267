/*
 * Exercises the reward endpoints of a running sample devserver over loopback HTTP and checks that
 * a claim shows up in later reads and cannot be repeated. The fixture starts a server and logs in
 * a guest, and the token it stores goes into each request made through Send. Tests share no state,
 * because gtest builds a new fixture, and so a new server, for each one. Within a test the order
 * of requests matters: a balance is read first, then the claim is made, then the balance is read
 * again and compared with the first.
 */
#include "common/SampleDevServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using nlohmann::ordered_json;

// The devserver's daily coins, streak, free pack and owned packs, spoken to as the app does,
// with a guest's token: each claim changes what the next read returns.
class RewardStateTest : public ::testing::Test {
protected:
    // Runs before each test body. A login without a reply leaves the token empty, and the started
    // flag is filled in by the start call, so tests assert on these before relying on any reply.
    RewardStateTest() {
        server = testing_support::StartSampleDevServer(started);
        client = std::make_unique<httplib::Client>(testing_support::LoopbackBase(*server));
        const auto login = client->Post("/auth/login", R"({"loginType":"guest","guestId":"g1"})", "application/json");
        if (login) token = ordered_json::parse(login->body, nullptr, false)["data"].value("token", "");
    }
    ~RewardStateTest() override { server->Stop(); }

    // Anything other than GET or PUT goes out as POST. No reply at all gives a null JSON value,
    // and a body that is not JSON gives a discarded one instead of an exception from the parser.
    ordered_json Send(const std::string& method, const std::string& path, const std::string& body = "") {
        const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        httplib::Result reply = method == "GET"   ? client->Get(path, headers)
                                : method == "PUT" ? client->Put(path, headers, body, "application/json")
                                                  : client->Post(path, headers, body, "application/json");
        return reply ? ordered_json::parse(reply->body, nullptr, false) : ordered_json();
    }
    // Fetches the user again on each call, so it shows what the server holds now. The -1 default
    // keeps a missing counter from passing for a zero balance.
    int Score(const char* key) { return Send("GET", "/user-service/v4/user")["data"]["score"].value(key, -1); }
    // Accepts a stamp as string or number, in seconds or milliseconds. 1700000000000 is above the
    // bound and becomes 1700000000, while 1700000000 is returned as it is.
    static std::int64_t Seconds(const ordered_json& stamp) {
        const std::int64_t value = stamp.is_string() ? std::stoll(stamp.get<std::string>()) : stamp.get<std::int64_t>();
        return value > 99999999999 ? value / 1000 : value;
    }

    std::unique_ptr<devserver::DevServer> server;
    bool started = false;
    std::unique_ptr<httplib::Client> client;
    std::string token;
};

TEST_F(RewardStateTest, DailyCoinsAreClaimedOnceADay) {
    ASSERT_TRUE(started);
    ASSERT_FALSE(token.empty());
    const ordered_json before = Send("GET", "/inventory-service/v6/user/rewards");
    ASSERT_EQ(before.value("status", 0), 200);
    // The expiry is compared with the timestamp of the same reply, so the test's own clock plays
    // no part.
    EXPECT_LE(before["data"].value("expires_at", std::int64_t{1}), Seconds(before["timestamp"]));  // open
    const int coins = Score("coins");
    const std::string body = R"({"attributes":{"timeZone":"-05:00:00","d_id":""}})";
    const ordered_json claim = Send("POST", "/inventory-service/v6/user/rewards", body);
    ASSERT_EQ(claim.value("status", 0), 200) << claim.dump();
    // The claimed amount arrives as a string, while the score it is added to is a number.
    EXPECT_EQ(claim["data"].value("coins", ""), "250");
    EXPECT_EQ(Score("coins"), coins + 250);
    const ordered_json after = Send("GET", "/inventory-service/v6/user/rewards");
    const std::int64_t left = after["data"].value("expires_at", std::int64_t{0}) - Seconds(after["timestamp"]);
    // A full day is 86400 seconds, so this leaves about 400 seconds of slack for the time between
    // the claim and the read.
    EXPECT_GT(left, 86000);
    // The refused claim must also leave the balance alone, which the next read confirms: still one
    // credit of 250, not two.
    EXPECT_EQ(Send("POST", "/inventory-service/v6/user/rewards", body).value("status", 0), 400);
    EXPECT_EQ(Score("coins"), coins + 250);
    EXPECT_EQ(Send("POST", "/inventory-service/v6/user/rewards", R"({"attributes":{"timeZone":"5"}})").value("status", 0), 400);
}

TEST_F(RewardStateTest, AStreakDayIsClaimedOnceWithItsPackAndTheNextWaits) {
    ASSERT_TRUE(started);
    ordered_json days = Send("GET", "/streak-rewards")["data"];
    ASSERT_EQ(days.size(), 7u);
    // The list counts from 0 but the claim path counts days from 1, so days[0] is claimed as
    // /streak-rewards/1. The defaults are the opposite of what is expected, so a missing "enabled"
    // fails either way.
    EXPECT_TRUE(days[0].value("enabled", false));
    EXPECT_FALSE(days[1].value("enabled", true));
    const int coins = Score("coins");
    // Claiming a streak day is a GET that changes state, so sending it twice is not harmless to
    // the result: the second one is answered 400.
    const ordered_json claim = Send("GET", "/streak-rewards/1/claim");
    ASSERT_EQ(claim.value("status", 0), 200) << claim.dump();
    ASSERT_EQ(claim["data"]["pack"].size(), 1u);
    EXPECT_EQ(claim["data"]["pack"][0]["cards"].size(), 5u);
    EXPECT_EQ(Score("coins"), coins + 50);
    days = Send("GET", "/streak-rewards")["data"];
    EXPECT_TRUE(days[0].value("claimed", false));
    EXPECT_FALSE(days[1].value("enabled", true));  // a day later
    EXPECT_EQ(Send("GET", "/streak-rewards/1/claim").value("status", 0), 400);
    EXPECT_EQ(Send("GET", "/streak-rewards/2/claim").value("status", 0), 400);
}

TEST_F(RewardStateTest, TheFreePackOpensOnceThenCountsDown) {
    ASSERT_TRUE(started);
    // Zero seconds left means the pack can be opened. The -1 default makes a missing timer fail.
    EXPECT_EQ(Send("GET", "/user-service/v3/reward-pack")["data"].value("t", -1), 0);
    const ordered_json claim = Send("POST", "/user-service/v4/reward-pack");
    ASSERT_EQ(claim.value("status", 0), 200) << claim.dump();
    EXPECT_EQ(claim["data"]["cards"].size(), 5u);
    EXPECT_FALSE(claim["data"]["pack_info"].value("abs_pack_top_image_url", "").empty());
    const ordered_json timer = Send("GET", "/user-service/v3/reward-pack")["data"];
    EXPECT_GT(timer.value("t", 0), 14000);
    const ordered_json& split = timer["remaining_hours"];
    // The split must add up to the same total as "t". With 14399 seconds left that is 3 h, 59 m
    // and 59 s: 10800 + 3540 + 59.
    EXPECT_EQ(split.value("h", 0) * 3600 + split.value("m", 0) * 60 + split.value("s", 0), timer.value("t", 0));
    EXPECT_EQ(Send("POST", "/user-service/v4/reward-pack").value("status", 0), 400);
}

TEST_F(RewardStateTest, OwnedPacksArePagedAndLeaveTheListWhenOpened) {
    ASSERT_TRUE(started);
    const ordered_json first = Send("GET", "/inventory-service/v2/user/packs?t=0&l=2");
    ASSERT_EQ(first["data"].size(), 2u);
    // The count covers all the owned packs, not the page: 3 in total while the page holds 2.
    EXPECT_EQ(first.value("count", 0), 3);
    // The creation time of the last pack on a page is the cursor for the next one. Three packs in
    // pages of two leave one for the second page.
    const std::string after = first["data"][1].value("created_date_time", "");
    const ordered_json second = Send("GET", "/inventory-service/v2/user/packs?t=" + after + "&l=2");
    ASSERT_EQ(second["data"].size(), 1u);
    const std::string id = first["data"][0].value("pack_id", "");
    const ordered_json opened =
        Send("PUT", "/inventory-service/v3/user/packs", ordered_json{{"attributes", {{"pack_ids", {id}}}}}.dump());
    ASSERT_EQ(opened.value("status", 0), 200) << opened.dump();
    EXPECT_EQ(opened["data"].size(), 5u);
    const ordered_json left = Send("GET", "/inventory-service/v2/user/packs?t=0&l=100");
    // The opened pack is gone from both the rows and the count, which each drop from 3 to 2.
    EXPECT_EQ(left["data"].size(), 2u);
    EXPECT_EQ(left.value("count", 0), 2);
}

// A claimed quest or badge adds its coins and XP to the account (VIP time it does not count), and
// the trade badges wait for trades the account has made.
TEST_F(RewardStateTest, ClaimsAreCreditedAndTradeBadgesCountTheAccountsTrades) {
    ASSERT_TRUE(started);
    const int coins = Score("coins");
    const ordered_json quest = Send("GET", "/quests/spin-daily/claim");  // 36 h of VIP and 100 coins
    ASSERT_EQ(quest.value("status", 0), 200) << quest.dump();
    EXPECT_EQ(Score("coins"), coins + 100);
    EXPECT_EQ(Send("GET", "/quests/spin-daily/claim").value("status", 0), 400);
    EXPECT_EQ(Score("coins"), coins + 100);

    // XP is read after the first quest, so only what the second quest adds is measured.
    const int xp = Score("xp_points");
    ASSERT_EQ(Send("GET", "/quests/box-hunter/claim").value("status", 0), 200);  // a pack and 25 XP
    EXPECT_EQ(Score("xp_points"), xp + 25);

    // Reads the achievements anew on each call and returns the first tier of the trader badge. If
    // the badge is absent the result is null, and the comparisons below fail.
    const auto trader = [this] {
        const ordered_json reply = Send("GET", "/achievements");
        for (const auto& achievement : reply["data"]["achievements"])
            if (achievement["achievement_id"] == "trader") return achievement["tiers"][0];
        return ordered_json();
    };
    EXPECT_EQ(trader()["u_activity_count"], 0);
    EXPECT_EQ(trader()["enabled"], false);
    EXPECT_EQ(Send("PUT", "/achievements/trader/tier/bronze/claim").value("status", 0), 400);
    // Writes the trade count straight into the server's state in place of making real trades. The
    // account key has to match the guest id that the fixture logged in with.
    server->WithState([](ordered_json& state) { state["accounts"]["guest:g1"]["score"]["trades"] = 3; });
    EXPECT_EQ(trader()["enabled"], true);
    ASSERT_EQ(Send("PUT", "/achievements/trader/tier/bronze/claim").value("status", 0), 200);
    // Measured from the balance at the start: 100 from the first quest and another 100 with the
    // bronze tier.
    EXPECT_EQ(Score("coins"), coins + 200);
}

}  // namespace
