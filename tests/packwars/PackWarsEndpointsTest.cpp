/*
 * Pins down what the pack-wars API sends and what its callbacks receive, against a fake HTTP
 * layer. The fixture makes the test settings current and calls one API object built on the shared
 * fake. Request tests look at the recorded requests straight after a call. Reply tests set the
 * canned answer with AnswerAll, make the call, then run Frames to let the reply reach the
 * callback.
 */
#include "common/FakeApiFixture.h"
#include "packwars/PackWarsTestConfig.h"

#include "src/packwars/PackWarsAPI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::HttpMethod;

struct PackWarsEndpointsTest : testing_support::FakeApiTest {
    // pw is built before this body runs, so the URLs expected below rely on the API looking
    // settings up after its construction.
    PackWarsEndpointsTest() { testing::UsePackWarsTestConfig(); }
    PackWarsAPI pw{&api};
};

TEST_F(PackWarsEndpointsTest, EachOperationAsksItsOwnUrlAndBody) {
    struct Sent {
        const char* name;
        std::function<void(PackWarsAPI&)> call;
        HttpMethod method;
        std::string url;
        std::string body;
    };
    // Bodies are compared as text, so key order counts: uopid has to stay ahead of bot on the way
    // through.
    detail::Json create = detail::Json::parse(R"({"attributes":{"uopid":"p1","bot":1}})");
    // Ids are escaped so that they stay one path segment: "b/1" becomes b%2F1 and "b 1" becomes
    // b%201. Leaderboard pages count from zero, so page 2 is the third. The null callbacks show
    // that a caller may ignore the result.
    const std::vector<Sent> cases = {
        {"create", [create](PackWarsAPI& p) { p.CreateBattle(true, create, nullptr); }, HttpMethod::Post,
         "http://pw.test/create", R"({"attributes":{"uopid":"p1","bot":1}})"},
        {"cards", [](PackWarsAPI& p) { p.FetchCardsInBattle("b/1", nullptr); }, HttpMethod::Get,
         "http://pw.test/cards/b%2F1", ""},
        {"exchange", [](PackWarsAPI& p) { p.Exchangecards(true, "b1", "{\"a\":1}", nullptr); }, HttpMethod::Put,
         "http://pw.test/exchange/b1", "{\"a\":1}"},
        {"pending", [](PackWarsAPI& p) { p.FetchPendingBattleInfo(nullptr); }, HttpMethod::Get, "http://pw.test/pending", ""},
        {"summary", [](PackWarsAPI& p) { p.BattleSummary("b 1", nullptr); }, HttpMethod::Get,
         "http://pw.test/summary/b%201", ""},
        {"history", [](PackWarsAPI& p) { p.UserBattlesHistory(nullptr); }, HttpMethod::Get, "http://pw.test/history", ""},
        {"third leaderboard page", [](PackWarsAPI& p) { p.LeaderBoardBP(2, 50, nullptr); }, HttpMethod::Get,
         "http://pw.test/leaders?p=2&l=50", ""},
        {"store", [](PackWarsAPI& p) { p.ListingPackWarInStore("false", nullptr); }, HttpMethod::Post,
         "http://brand.test/unLockedPacks?t=0&l=15&vip=false&type=pack_wars", R"({"attributes":{"coll_ids":[],"group_id":""}})"},
        {"inventory", [](PackWarsAPI& p) { p.ListingPackWarInInventory("0", "20", nullptr); }, HttpMethod::Get,
         "http://pw.test/inventory?t=0&l=20&type=pack_wars", ""},
        {"free pack", [](PackWarsAPI& p) { p.FreeBattlePack(true, "{}", nullptr); }, HttpMethod::Post, "http://pw.test/free", "{}"},
    };
    for (const Sent& c : cases) {
        // Requests pile up over the rows, so each row is measured against the count just before
        // its own call.
        const auto before = http->Requests().size();
        c.call(pw);
        // Fatal on purpose: without a new request, Last() would still be the previous row's and
        // the checks below would compare the wrong one.
        ASSERT_EQ(http->Requests().size(), before + 1) << c.name;
        EXPECT_EQ(Last().url, c.url) << c.name;
        EXPECT_EQ(Last().method, c.method) << c.name;
        EXPECT_EQ(Body(Last()), c.body) << c.name;
    }
}

TEST_F(PackWarsEndpointsTest, BadBattleIdsSendNothingAndFail) {
    // As path segments the dot ids would be resolved away: /cards/.. means the root, a different
    // resource from any battle.
    for (const std::string id : {"", ".", ".."}) {
        int failures = 0;
        pw.FetchCardsInBattle(id, [&](bool ok, BattleCards) { failures += ok ? 0 : 1; });
        pw.Exchangecards(true, id, "{}", [&](bool ok) { failures += ok ? 0 : 1; });
        pw.BattleSummary(id, [&](bool ok, InfoBattle) { failures += ok ? 0 : 1; });
        // No Frames call comes before this, so all three failures must be reported before the API
        // calls return.
        EXPECT_EQ(failures, 3) << id;
    }
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(PackWarsEndpointsTest, RepliesReachTheCallbackOnceWithTheirPayload) {
    AnswerAll(R"({"status":200,"message":"","timestamp":1700000000,"data":{"battle_info":{"_id":"B7"}}})");
    // A list rather than a flag, so that a second callback would show up as a second entry.
    std::vector<std::string> ids;
    pw.CreateBattle(true, detail::Json::object(), [&](bool ok, BattleCreatedInfo reply) {
        ids.push_back(ok ? reply.data.battle_info._id : "failed");
    });
    Frames();
    EXPECT_EQ(ids, std::vector<std::string>{"B7"});
    // Never moves the clock.
    EXPECT_NE(api.GetCurrentTimeStamp(), 1700000000);

    // Empty text, text that is not JSON, and JSON whose status is a string instead of a number
    // each have to end in one failed callback.
    for (const std::string text : {"", "not json", R"({"status":"x"})"}) {
        AnswerAll(text);
        int failures = 0;
        pw.UserBattlesHistory([&](bool ok, BattleHistory) { failures += ok ? 0 : 1; });
        Frames();
        EXPECT_EQ(failures, 1) << text;
    }
    // These failures go to the callback alone; the store listing below also raises an alert.
    EXPECT_TRUE(alerts.empty());
}

TEST_F(PackWarsEndpointsTest, StoreListingMovesTheClockWhateverTheStatus) {
    AnswerAll(R"({"status":500,"message":"down","timestamp":1700000123,"data":[]})");
    bool called = false;
    pw.ListingPackWarInStore("true", [&](bool ok, std::int64_t time, std::vector<PackDetail> packs) {
        // Without this flag the checks inside the callback would pass unnoticed if it did not run.
        called = true;
        EXPECT_FALSE(ok);
        // The clock takes the reply's timestamp, yet the callback's own time argument is zero on
        // failure.
        EXPECT_EQ(time, 0);
        EXPECT_TRUE(packs.empty());
    });
    Frames();
    EXPECT_TRUE(called);
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000123);
    EXPECT_EQ(alerts, std::vector<std::string>{"Warning: down"});
}

TEST_F(PackWarsEndpointsTest, FreePackHandsBackTheRefusalOnlyFor400) {
    struct Case {
        int status;
        bool reply;
    };
    for (const Case c : {Case{400, true}, Case{404, false}}) {
        // The status is spliced between two raw strings, giving {"status":400,"message":"no",...}
        // for the first case.
        AnswerAll(R"({"status":)" + std::to_string(c.status) +
                  R"(,"message":"no","timestamp":"","error_object":{"pack_count":3}})");
        std::optional<PackPurchaseResponse> got;
        bool called = false;
        pw.FreeBattlePack(true, "{}", [&](bool ok, std::vector<Card> cards, std::optional<PackDetail> pack,
                                          std::optional<PackPurchaseResponse> reply) {
            called = true;
            EXPECT_FALSE(ok);
            EXPECT_TRUE(cards.empty());
            EXPECT_FALSE(pack);
            got = reply;
        });
        Frames();
        EXPECT_TRUE(called);
        EXPECT_EQ(got.has_value(), c.reply) << c.status;
        // For 404 the optional is empty and must not be dereferenced.
        if (got) {
            EXPECT_EQ(got->error_object.pack_count, 3);
        }
    }
}

}  // namespace
}  // namespace game
