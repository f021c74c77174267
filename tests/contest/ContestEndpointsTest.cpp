/*
 * Checks ContestAPI over a fake HTTP client, from the request each operation sends to the callback
 * arguments and alerts its reply produces. Tests of requests read the client's log right after the
 * call. Tests of replies set the answer first, make the call and then run Settle, since callbacks
 * and alerts come only once the transport and the main-thread queue have turned. The log and the
 * alert list belong to the fixture and grow within a test, so loops compare against an earlier
 * count or clear them. The last test calls the team JSON writer directly and needs no client.
 */
#include "contest/ContestEndpointFixture.h"

#include "src/contest/records/ContestTeamBody.h"
#include "common/FakeOffers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

// One row of the URL table. The API is passed in as a const reference, so a row captures nothing
// from the fixture and fits only operations that are const. The name serves the failure messages.
struct Sent {
    std::string name;
    std::function<void(const ContestAPI&)> call;
    HttpMethod method;
    std::string url;
};

TEST_F(ContestEndpointTest, EachOperationAsksItsOwnUrl) {
    // Ids are percent-encoded where they enter a URL: "s 1" becomes s%201 in a query, and "c/1"
    // becomes c%2F1 in a path, so its slash cannot open a new segment. The eligible cards go to an
    // address of their own, the others to paths below the contest address. Each row passes a null
    // callback, which the operations must accept.
    const std::vector<Sent> cases = {
        {"seasons", [](const ContestAPI& c) { c.GetAllSeasonMetas(nullptr); }, HttpMethod::Get,
         "http://contest.test/c/season-metas"},
        {"all contests",
         [](const ContestAPI& c) { c.GetContestData(EContestType::ALL, EContestSubType::ALL, "s 1", "12", nullptr); },
         HttpMethod::Get, "http://contest.test/c/all-contests?season_meta_id=s%201&fav_team_id=12"},
        {"my completed",
         [](const ContestAPI& c) {
             // The own contests send the sub type as entry_mode and leave out the favourite team,
             // although "12" is passed. The list of all contests above does the reverse.
             c.GetContestData(EContestType::MYCONTEST, EContestSubType::COMPLETED, "s1", "12", nullptr);
         },
         HttpMethod::Get, "http://contest.test/c/my-contests?season_meta_id=s1&entry_mode=COMPLETED"},
        {"teams", [](const ContestAPI& c) { c.GetContestTeams("c/1", nullptr); }, HttpMethod::Get,
         "http://contest.test/c/contest/c%2F1/teams"},
        {"team detail", [](const ContestAPI& c) { c.GetContestTeamDetailsWithPoints("t1", nullptr); }, HttpMethod::Get,
         "http://contest.test/c/team/t1?points_required=true"},
        {"games", [](const ContestAPI& c) { c.GetContestGamesDetail("c1", nullptr); }, HttpMethod::Get,
         "http://contest.test/c/contest/c1/games"},
        {"leaderboard", [](const ContestAPI& c) { c.GetLeaderBoard("c1", "u1", 201, 401, nullptr); }, HttpMethod::Get,
         "http://contest.test/c/leaderboard/contest/c1?user_id=u1&range_from=201&range_to=401"},
        {"card points", [](const ContestAPI& c) { c.GetContestLeaderBoardCardWiseDetail("t1", "u1", nullptr); },
         HttpMethod::Get, "http://contest.test/c/leaderboard/team/t1/cards?user_id=u1"},
        {"rewards", [](const ContestAPI& c) { c.GetContestUserRewards("c1", "t1", "u1", nullptr); }, HttpMethod::Get,
         "http://contest.test/c/contest/c1/team/t1/rewards?user_id=u1"},
        {"eligible", [](const ContestAPI& c) { c.GetAllEligibleCards({}, nullptr); }, HttpMethod::Post,
         "http://cards.test/eligible"},
        {"create", [](const ContestAPI& c) { c.CreateTeam("{}", nullptr); }, HttpMethod::Post,
         "http://contest.test/c/team"},
        {"update", [](const ContestAPI& c) { c.ContestTeamUpdate("{}", nullptr); }, HttpMethod::Put,
         "http://contest.test/c/team"},
        {"reserve", [](const ContestAPI& c) { c.ReserveContest("s1", nullptr); }, HttpMethod::Put,
         "http://contest.test/c/season/s1/reserve?vip=False"},
        {"release", [](const ContestAPI& c) { c.UnReserveContest("s1", nullptr); }, HttpMethod::Delete,
         "http://contest.test/c/season/s1/unreserve"},
        {"payment", [](const ContestAPI& c) { c.ContestPayment("", "s1", nullptr); }, HttpMethod::Put,
         "http://contest.test/c/season/s1/coin-payment"},
    };
    for (const Sent& c : cases) {
        // The log keeps the requests of earlier rows, so the count is taken afresh. Asserting one
        // more request also keeps Last from reading the row before.
        const std::size_t before = http->Requests().size();
        c.call(contest);
        ASSERT_EQ(http->Requests().size(), before + 1) << c.name;
        EXPECT_EQ(Last().url, c.url) << c.name;
        EXPECT_EQ(Last().method, c.method) << c.name;
    }
}

TEST_F(ContestEndpointTest, ReserveNamesTheVipStateAndSendsNoBody) {
    FakeVip vip;
    // With this answer the query says vip=True, while the URL table, which sets no VIP state,
    // expects vip=False. The capitals are part of the expected text.
    vip.isVip = [] { return true; };
    contest.ReserveContest("s1", nullptr);
    EXPECT_EQ(Last().url, "http://contest.test/c/season/s1/reserve?vip=True");
    EXPECT_EQ(Body(Last()), "");
    contest.ContestPayment("", "s1", nullptr);
    EXPECT_EQ(Body(Last()), "");
}

// A dot segment would be folded away when the URL is resolved, and the request would reach another
// path. Such ids are refused before anything is sent.
TEST_F(ContestEndpointTest, AnEmptyOrDotPathSegmentSendsNothing) {
    int failures = 0;
    for (const char* id : {"", ".", ".."}) {
        contest.GetContestTeams(id, [&](bool ok, TeamDataList, bool) { failures += ok ? 0 : 1; });
        contest.ReserveContest(id, [&](bool ok) { failures += ok ? 0 : 1; });
    }
    EXPECT_TRUE(http->Requests().empty());
    // Three ids times two operations make six failures. Settle is not called, so the callbacks
    // must run within the calls themselves.
    EXPECT_EQ(failures, 6);
}

TEST_F(ContestEndpointTest, EligibleCardsBodyWritesEveryKeyInOrder) {
    ContestFilterBody body;
    body.attributes.level = 3;
    body.attributes.sortBy = 2;
    body.attributes.sortOrder = 2;
    body.attributes.contest_id = "c1";
    body.attributes.team_position = "flex";
    body.attributes.limit = 60;
    body.attributes.remaining_multiplier = 40;
    // The whole text is compared, so key order counts and fields left unset must appear with their
    // defaults, such as is_L_N as true and page as 0.
    contest.GetAllEligibleCards(body, nullptr);
    EXPECT_EQ(Body(Last()),
              R"({"attributes":{"level":3,"keyword":"","albumNames":[],"teams":[],"collections":"","collectionIds":[],)"
              R"("groups":[],"sortBy":2,"sortOrder":2,"is_featured":false,"is_L_N":true,"usr_crds_cnt":0,)"
              R"("contest_id":"c1","team_position":"flex","page":0,"limit":60,"team_id":"","remaining_multiplier":40}})");
}

TEST_F(ContestEndpointTest, RefusalsAreTitledByOperationAndNoReplyMovesTheClock) {
    // The replies below carry a timestamp of their own. Comparing the clock at the end shows that
    // neither refusals nor successes have changed it.
    const auto clockBefore = api.GetCurrentTimeStamp();
    struct Case {
        std::string name;
        int status;
        std::function<void()> call;
        std::string alert;
    };
    // The title depends on operation and status together: a 400 is an Alert for a reservation but
    // a Warning for a payment or a create, and a reservation with 500 is a Warning again. A
    // successful create or update shows its own fixed text and drops the server's message.
    const std::vector<Case> cases = {
        {"reserve 400", 400, [&] { contest.ReserveContest("s1", nullptr); }, "Alert: full"},
        {"reserve 500", 500, [&] { contest.ReserveContest("s1", nullptr); }, "Warning: full"},
        {"payment 400", 400, [&] { contest.ContestPayment("", "s1", nullptr); }, "Warning: full"},
        {"create 400", 400, [&] { contest.CreateTeam("{}", nullptr); }, "Warning: full"},
        {"list 426", 426, [&] { contest.GetContestGamesDetail("c1", nullptr); }, "Warning: full"},
        {"create ok", 200, [&] { contest.CreateTeam("{}", nullptr); },
         "Success: YOUR TEAM IS LOCKED \n MAY THE BEST TEAM WIN"},
        {"update ok", 200, [&] { contest.ContestTeamUpdate("{}", nullptr); },
         "Success: YOUR TEAM IS UPDATED \n MAY THE BEST TEAM WIN"},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that exactly one alert must come from this call.
        alerts.clear();
        AnswerAll(R"({"status":)" + std::to_string(c.status) +
                  R"(,"message":"full","timestamp":"1900000000","data":{}})");
        c.call();
        Settle();
        // Stops the test before the first alert is read from an empty list.
        ASSERT_EQ(alerts.size(), 1u) << c.name;
        EXPECT_EQ(alerts[0], c.alert) << c.name;
    }
    EXPECT_EQ(api.GetCurrentTimeStamp(), clockBefore);
}

TEST_F(ContestEndpointTest, ContestListEchoesItsSubTypeAndReadsMissingListsAsEmpty) {
    // The timestamp is a number here and a string in the refusal test, and both forms must be
    // readable.
    AnswerAll(R"({"status":200,"message":"","timestamp":1700000000000,)"
              R"("data":{"season_mata_id":"s1","contest_schedules":[{"contest_id":"c1","t_slots":0,"f_slots":9}]}})");
    std::vector<std::string> seen;
    contest.GetContestData(EContestType::MYCONTEST, EContestSubType::RUNNING, "s1", "",
                           [&](bool ok, EContestSubType type, MultiContestResponse reply, bool) {
                               // A failed assertion leaves only this lambda. The id is then not
                               // recorded, and the check after Settle fails as well.
                               ASSERT_TRUE(ok);
                               EXPECT_EQ(type, EContestSubType::RUNNING);
                               EXPECT_EQ(reply.timestamp, 1700000000000);
                               const ContestData& c = reply.data.contest_schedules.at(0);
                               // With t_slots at 0 the contest has no limit, so the 9 in f_slots
                               // does not make it full.
                               EXPECT_FALSE(c.IsFull());
                               EXPECT_TRUE(c.c_rewards.empty() && c.c_games.empty() && c.collections.empty());
                               seen.push_back(c.contest_id);
                           });
    Settle();
    EXPECT_EQ(seen, std::vector<std::string>{"c1"});
}

TEST_F(ContestEndpointTest, BrokenRepliesFailWithoutAlerts) {
    std::vector<std::string> seen;
    // The last reply is a whole envelope: only the record that reads its data fails.
    for (const char* text : {"", "not json", R"({"status":200,"data":{"teams":"x"}})"}) {
        AnswerAll(text);
        contest.GetContestTeams("c1", [&](bool ok, TeamDataList, bool isTimeout) {
            // An unreadable reply reaches the caller as a failure with the timeout flag set, the
            // same for empty text, for non-JSON and for teams of the wrong type.
            seen.push_back(std::string(ok ? "ok" : "failed") + (isTimeout ? " timeout" : ""));
        });
        contest.ReserveContest("s1", [&](bool ok) { seen.push_back(ok ? "reserved" : "not reserved"); });
        // Both calls are settled before the next round changes the answer, which also fixes the
        // order of the recorded results.
        Settle();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"failed timeout", "not reserved", "failed timeout", "not reserved",
                                              "failed timeout", "reserved"}));
    // Refusals the server puts into words raise an alert, while replies that cannot be read leave
    // the matter to the callback.
    EXPECT_TRUE(alerts.empty());
}

TEST(ContestTeamJson, EmptySlotsAreAbsentAndAnUpdateCarriesItsTeam) {
    CreateTeamBody body;
    body.season_id = "s1";
    body.contest_id = "c1";
    body.vip = true;
    body.quarter_back.card_id = "q1";
    body.quarter_back.captain = true;
    body.kicker.card_id = "k1";
    // A null team pointer asks for the create form, which has no attributes wrapper and no team
    // id.
    const std::string create = ContestTeamJson(body, nullptr);
    EXPECT_EQ(create.find("\"attributes\""), std::string::npos);
    for (const char* absent : {"running_back1", "running_back2", "wide_receiver1", "wide_receiver2", "tight_end",
                               "flex", "defense"})
        EXPECT_EQ(create.find(std::string("\"") + absent + "\""), std::string::npos) << absent;
    EXPECT_EQ(create.find(R"("team_id":")"), std::string::npos);
    // If the left key were missing, find would return npos, the largest value, and the comparison
    // would fail too.
    EXPECT_LT(create.find("\"season_id\":\"s1\""), create.find("\"quarter_back\""));
    EXPECT_LT(create.find("\"quarter_back\""), create.find("\"kicker\""));
    EXPECT_NE(create.find(R"("captain":true)"), std::string::npos);
    const std::string team = "t9";
    const std::string update = ContestTeamJson(body, &team);
    // The expected ending is 16 characters long, so this checks that the team id is the last key
    // of an update.
    EXPECT_EQ(update.substr(update.size() - 16), R"(,"team_id":"t9"})");
}

}  // namespace
}  // namespace game::testing
