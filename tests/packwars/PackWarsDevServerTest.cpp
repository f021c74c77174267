/*
 * Exercises the battle-pack endpoints of a development server started on loopback, in two ways.
 * The fixture's tests go through PackWarsAPI, whose replies come to callbacks, so each test starts
 * a request, waits with Until for a local variable to change and only then compares. The account
 * tests speak plain HTTP with a guest's bearer token and follow a battle from its creation through
 * its posted rounds to the summary or the stored winner, reading the server's own state where no
 * reply shows it.
 */
#include "src/packwars/PackWarsAPI.h"

#include "common/DevServerApiFixture.h"
#include "common/DevServerSignIn.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

using nlohmann::ordered_json;

// The battle-pack store, the records and the leaderboard against the devserver on loopback.
class PackWarsDevServerTest : public testing_support::DevServerApiTest {
protected:
    // Each endpoint is pointed at the local server's base address. Use comes last because it has
    // to receive the finished config.
    PackWarsDevServerTest() {
        AppConfig config;
        config.remoteConfigURLForStoreBrand = base + "/store-service";
        config.listingpackwarininventory = base + "/packwars/inventory?";
        config.userbattlesHistory = base + "/packwars/history";
        config.leaderBoardBP = base + "/packwars/leaderboard";
        config.fetchPendingbattleinfo = base + "/packwars/pending-battle";
        Use(config);
    }
    PackWarsAPI pw{&api};
};

TEST_F(PackWarsDevServerTest, StoreAndInventoryListTheBattlePacks) {
    ASSERT_TRUE(started);
    std::vector<std::string> store;
    // -1 means no reply yet. A failed reply stores 0, which ends the wait below but then fails the
    // check on the time.
    std::int64_t serverTime = -1;
    pw.ListingPackWarInStore("false", [&](bool ok, std::int64_t time, std::vector<PackDetail> packs) {
        serverTime = ok ? time : 0;
        // A pack without a picture gets a suffix on its id, so the one list comparison checks ids,
        // order and pictures together.
        for (const auto& p : packs) store.push_back(p._id + (p.abs_shop_image_url.empty() ? " no picture" : ""));
    });
    ASSERT_TRUE(Until([&] { return serverTime >= 0; }));
    EXPECT_GT(serverTime, 1600000000);
    EXPECT_EQ(store, (std::vector<std::string>{"bp-free", "bp-rookie", "bp-allstar"}));
    // The same scheme as the server time above: -1 while waiting, 0 after a failure, otherwise the
    // count the server sent.
    int count = -1;
    std::vector<std::string> owned;
    pw.ListingPackWarInInventory("0", "100", [&](bool ok, std::vector<PackDetail> packs, int n) {
        count = ok ? n : 0;
        for (const auto& p : packs) owned.push_back(p.pack_meta_id);
    });
    ASSERT_TRUE(Until([&] { return count >= 0; }));
    EXPECT_EQ(count, 2);
    // Two packs of one kind are two entries, not one entry with a quantity.
    EXPECT_EQ(owned, (std::vector<std::string>{"pm-rookie", "pm-rookie"}));
}

TEST_F(PackWarsDevServerTest, HistoryAndLeaderboardPages) {
    ASSERT_TRUE(started);
    bool done = false;
    MyHistory history;
    pw.UserBattlesHistory([&](bool ok, BattleHistory reply) {
        done = true;
        // A failed reply leaves history at its defaults, so the wait still ends and the counts
        // below report the failure.
        if (ok) history = reply.data.battle;
    });
    ASSERT_TRUE(Until([&] { return done; }));
    EXPECT_EQ(history.b_cnt, 10);
    EXPECT_EQ(history.wins, 6);
    EXPECT_EQ(history.d_cnt, 1);
    EXPECT_EQ(history.rnk, 4);
    std::vector<std::string> first, second;
    // Both pages are requested before either is awaited. Each fills its own list, so the order of
    // the replies does not matter, and only their number ends the wait.
    int replies = 0;
    pw.LeaderBoardBP(0, 2, [&](bool ok, LeaderBoardBP reply) {
        ++replies;
        for (const auto& row : reply.data) first.push_back(ok ? row.nick_name : "failed");
    });
    pw.LeaderBoardBP(1, 2, [&](bool ok, LeaderBoardBP reply) {
        ++replies;
        for (const auto& row : reply.data) second.push_back(ok ? row.nick_name : "failed");
    });
    ASSERT_TRUE(Until([&] { return replies == 2; }));
    EXPECT_EQ(first, (std::vector<std::string>{"Blitz", "HailMary"}));
    // Pages count from 0 and hold two rows here, so the second has just the third player.
    EXPECT_EQ(second, (std::vector<std::string>{"RedZone"}));
}

// The free pack and the coin purchase need a signed-in account: spoken to as the app does.
TEST(PackWarsDevServerAccountTest, FreePackClaimCoinPurchaseAndPendingBattle) {
    bool started = false;
    auto server = testing_support::StartSampleDevServer(started);
    ASSERT_TRUE(started);
    httplib::Client client(testing_support::LoopbackBase(*server));
    const auto login = client.Post("/auth/login", R"({"loginType":"guest","guestId":"pw1"})", "application/json");
    ASSERT_TRUE(login);
    // The token from the guest login goes into the header that the requests below share.
    const std::string token = ordered_json::parse(login->body, nullptr, false)["data"].value("token", "");
    const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    // Returns only the parsed body, so the status values checked below are the ones inside the
    // JSON, not the HTTP status.
    const auto post = [&](const std::string& path, const std::string& body) {
        auto reply = client.Post(path, headers, body, "application/json");
        return reply ? ordered_json::parse(reply->body, nullptr, false) : ordered_json();
    };
    const ordered_json free = post("/packwars/free-pack", R"({"attributes":{"item_id":"bp-free","type":"pack","quantity":1}})");
    ASSERT_EQ(free.value("status", 0), 200) << free.dump();
    EXPECT_EQ(free["data"]["pack_info"].value("pack_meta_id", ""), "pm-rookie");
    // bp-rookie is in the store but is not free, so claiming it here gives 404; the coin purchase
    // below gets the same item.
    EXPECT_EQ(post("/packwars/free-pack", R"({"attributes":{"item_id":"bp-rookie","type":"pack","quantity":1}})").value("status", 0), 404);
    const ordered_json bought = post("/inventory-service/v3/buy/with/coin", R"({"attributes":{"item_id":"bp-rookie","type":"pack","quantity":1}})");
    ASSERT_EQ(bought.value("status", 0), 200) << bought.dump();
    EXPECT_EQ(bought["data"]["pack_info"].value("pack_name", ""), "Rookie Battle Pack");

    auto pending = client.Get("/packwars/pending-battle", headers);
    ASSERT_TRUE(pending);
    EXPECT_FALSE(ordered_json::parse(pending->body)["data"].contains("status"));  // no battle yet
    // The battle has to name this account as its user one, or it would not show up as this
    // account's pending battle.
    const std::string user = ordered_json::parse(client.Get("/user-service/v4/user", headers)->body)["data"].value("_id", "");
    // The id is spliced between two raw strings: the first ends with the opening quote of the
    // value and the second begins with the closing one.
    post("/packwars/create-battle", R"({"attributes":{"uopid":"op","uoid":")" + user + R"(","pmid":"pm-rookie","bot":1}})");
    pending = client.Get("/packwars/pending-battle", headers);
    const ordered_json running = ordered_json::parse(pending->body)["data"];
    EXPECT_EQ(running.value("status", ""), "running");
    // ended_at is filled in while the battle still runs, 600 after created_at, so a value there
    // does not mean that the battle is over.
    EXPECT_EQ(running.value("ended_at", 0) - running.value("created_at", 0), 600);
    server->Stop();
}

// A posted round comes back in the summary as the winner's and the loser's dealt card: their
// ids, pictures and values of the round's two parameters, whichever side posted it.
TEST(PackWarsDevServerAccountTest, SummaryRoundsCarryTheDealtCards) {
    bool started = false;
    auto server = testing_support::StartSampleDevServer(started);
    ASSERT_TRUE(started);
    httplib::Client client(testing_support::LoopbackBase(*server));
    // The battle is the signed-in player's: the server acts on no one else's.
    const httplib::Headers headers = {{"Authorization", "Bearer " + testing_support::SignInGuest(*server, "pw-summary")}};
    // Guests are numbered as they sign in, so this id belongs to the one above only because no
    // other guest came before it on this server.
    const std::string u1 = "dev-user-1";
    const auto json = [](const httplib::Result& reply) { return reply ? ordered_json::parse(reply->body, nullptr, false) : ordered_json(); };
    const ordered_json created = json(client.Post("/packwars/create-battle", headers,
                                                  R"({"attributes":{"uoid":")" + u1 + R"(","pmid":"pm-rookie","bot":1}})", "application/json"));
    const std::string id = created["data"]["battle_info"].value("_id", "");
    // The id becomes part of every path below, so without one the test stops and prints the reply.
    ASSERT_FALSE(id.empty()) << created.dump();
    const ordered_json cards = json(client.Get("/packwars/battle-cards/" + id, headers))["data"]["cards"];
    const ordered_json mine = cards["user_one_cards"][0];
    const ordered_json theirs = cards["user_two_cards"][0];
    // Both rounds use the same two cards and parameters and differ only in wid, so a change in the
    // summary can come only from who won.
    const auto round = [&](const std::string& wid) {
        return ordered_json{{"attributes", {{"uocid", mine["card_id"]}, {"utcid", theirs["card_id"]}, {"uoid", u1}, {"utid", "bot"},
                                            {"aone", "speed"}, {"atwo", "hands"}, {"wid", wid}, {"round", 1}}}}.dump();
    };
    client.Put("/packwars/exchange-cards/" + id, headers, round(u1), "application/json");
    // The round number is 1 again, and the summary is still expected to list both posts, in the
    // order they were sent.
    client.Put("/packwars/exchange-cards/" + id, headers, round("bot"), "application/json");
    const ordered_json rounds = json(client.Get("/packwars/summary/" + id, headers))["data"]["cards_distributed"];
    ASSERT_EQ(rounds.size(), 2u) << rounds.dump();
    // Holds references, not copies; mine and theirs are locals that outlive the array.
    struct Expected { const ordered_json& winner; const ordered_json& loser; };
    // The user wins the first round, so mine is the winner's card; the bot wins the second, and
    // the two change places.
    const Expected expected[] = {{mine, theirs}, {theirs, mine}};
    for (std::size_t i = 0; i < 2; ++i) {
        const ordered_json& r = rounds[i];
        const ordered_json& w = expected[i].winner;
        const ordered_json& l = expected[i].loser;
        EXPECT_EQ(r.value("w_cid", ""), w.value("card_id", "")) << i;
        EXPECT_EQ(r.value("l_cid", ""), l.value("card_id", "")) << i;
        EXPECT_EQ(r.value("w_cim", ""), w.value("thumb_image_url", "")) << i;
        EXPECT_EQ(r.value("l_cim", ""), l.value("thumb_image_url", "")) << i;
        // The defaults differ, -1 and -2, so a value missing on both sides fails instead of
        // comparing equal. Speed was sent as aone and hands as atwo, which is why they are matched
        // this way.
        EXPECT_EQ(r.value("w_aone_v", -1), w.value("speed", -2)) << i;
        EXPECT_EQ(r.value("w_atwo_v", -1), w.value("hands", -2)) << i;
        EXPECT_EQ(r.value("l_aone_v", -1), l.value("speed", -2)) << i;
        EXPECT_EQ(r.value("l_atwo_v", -1), l.value("hands", -2)) << i;
        // Equal picture addresses could both be empty; this makes sure that there is one.
        EXPECT_NE(r.value("w_cim", "").find("/images/cards/"), std::string::npos) << i;
    }
    server->Stop();
}

// The fifth posted round ends the battle, and the server keeps who won more of its rounds.
TEST(PackWarsDevServerAccountTest, TheFifthRoundEndsTheBattleWithItsWinner) {
    // The first two guests of the server: dev-user-1 and dev-user-2.
    struct Case { std::vector<std::string> wids; std::string winner; };
    // The first case is 2 wins each and a draw, so DRAW. The second is 2 to 1 with two draws,
    // which shows that three wins are not needed. The third is 3 to 2 although the loser took the
    // last two rounds.
    const Case cases[] = {{{"dev-user-1", "dev-user-2", "dev-user-1", "DRAW", "dev-user-2"}, "DRAW"},
                          {{"dev-user-1", "dev-user-1", "dev-user-2", "DRAW", "DRAW"}, "dev-user-1"},
                          {{"dev-user-2", "dev-user-2", "dev-user-2", "dev-user-1", "dev-user-1"}, "dev-user-2"}};
    bool started = false;
    auto server = testing_support::StartSampleDevServer(started);
    ASSERT_TRUE(started);
    httplib::Client client(testing_support::LoopbackBase(*server));
    const httplib::Headers headers = {{"Authorization", "Bearer " + testing_support::SignInGuest(*server, "pw-one")}};
    // Signs in the second guest so that dev-user-2 exists. The returned token is not needed,
    // because every round is posted by the first.
    testing_support::SignInGuest(*server, "pw-two");
    for (const Case& c : cases) {
        const auto created = client.Post("/packwars/create-battle", headers,
                                         R"({"attributes":{"uoid":"dev-user-1","utid":"dev-user-2","pmid":"pm-rookie"}})",
                                         "application/json");
        ASSERT_TRUE(created);
        const std::string id = ordered_json::parse(created->body)["data"]["battle_info"].value("_id", "");
        for (std::size_t i = 0; i < c.wids.size(); ++i) {
            // No cards are sent: wid alone says who won, and the round number is i + 1 because
            // rounds count from 1.
            const ordered_json body = {{"attributes", {{"uoid", "dev-user-1"}, {"utid", "dev-user-2"}, {"wid", c.wids[i]}, {"round", i + 1}}}};
            ordered_json battle;
            // The battle is copied out inside the callback, so the checks work on a snapshot taken
            // before this round is posted.
            server->WithState([&](ordered_json& state) { battle = state["packwars"]["battles"][id]; });
            // Checked before each of the five posts, so a battle that ended early, say once one
            // side had three wins, would fail here.
            EXPECT_EQ(battle.value("status", ""), "running") << id << " before round " << i + 1;
            client.Put("/packwars/exchange-cards/" + id, headers, body.dump(), "application/json");
        }
        ordered_json battle;
        // Read again after the fifth post, since the copies made in the loop are older than the
        // ending.
        server->WithState([&](ordered_json& state) { battle = state["packwars"]["battles"][id]; });
        EXPECT_EQ(battle.value("status", ""), "ended") << id;
        EXPECT_EQ(battle.value("winner", ""), c.winner) << id;
    }
    server->Stop();
}

}  // namespace
}  // namespace game::testing
