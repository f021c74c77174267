/*
 * Runs the home API's claim requests through a fake HTTP client and checks both what goes out and
 * what the callbacks receive. A test sets the replies, starts the calls, runs frames so that
 * queued answers are delivered, and then reads what the callbacks recorded. The order of the
 * recorded answers is part of the test, since some callbacks wait in a queue and others do not.
 */
#include "home/HomeEndpointFixture.h"

#include "src/home/achievements/Achievement.h"
#include "src/home/quests/QuestData.h"
#include "src/model/Score.h"
#include "src/home/HomeAPI.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using HomeClaimEndpointsTest = HomeEndpointTest;

TEST_F(HomeClaimEndpointsTest, EachClaimGoesToItsAddressWithItsVerbAndBody) {
    // One reply serves all four calls: the spin purchase reads its data as 3 spins, and the promo
    // code hands over its message.
    AnswerAll(R"({"status":200,"message":"Applied","timestamp":"1700000000","ts":1,"data":3})");
    std::vector<std::string> answers;
    HomeAPI(&api).ClaimAchievement(true, "a7", "gold", [&](bool ok, bool) { answers.push_back(ok ? "achievement" : "-"); });
    HomeAPI(&api).UpdateQuestClaim("q9", [&](bool ok, bool) { answers.push_back(ok ? "quest" : "-"); });
    HomeAPI(&api).PurchaseSpin(true, "abc", [&](bool ok, int spins, bool) { answers.push_back(ok ? std::to_string(spins) : "-"); });
    HomeAPI(&api).ClaimPromoCodeRewards(true, "SUMMER", "Joe", [&](bool ok, std::string message) {
        answers.push_back(ok ? message : "-");
    });
    Frames();

    // The spin purchase is sent third but answers first, as it does not wait in the queue. The
    // other three keep the order of their calls.
    EXPECT_EQ(answers, (std::vector<std::string>{"3", "achievement", "quest", "Applied"}));
    const auto& requests = http->Requests();
    ASSERT_EQ(requests.size(), 4u);
    struct Expected {
        engine::HttpMethod method;
        const char* url;
        const char* body;
    };
    const Expected expected[] = {
        {engine::HttpMethod::Put, "http://test/achievements/a7/tier/gold/claim", ""},
        {engine::HttpMethod::Get, "http://test/quests/q9/claim", ""},
        {engine::HttpMethod::Post, "http://test/spin/buy", R"({"attributes":{"spin_wheel_id":"abc"}})"},
        {engine::HttpMethod::Post, "http://test/promo", R"({"promo_code":"SUMMER","nick_name":"Joe"})"},
    };
    // Requests are compared by position, so they must go out in call order even though the answers
    // come in another one.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(requests[i].method, expected[i].method) << i;
        EXPECT_EQ(requests[i].url, expected[i].url) << i;
        EXPECT_EQ(Body(i), expected[i].body) << i;
        EXPECT_NE(engine::FindHeader(requests[i].headers, "signature"), nullptr) << i;
    }
}

TEST_F(HomeClaimEndpointsTest, EmptyRepliesFailAsTheirOperationsSay) {
    AnswerAll("");
    std::vector<std::string> answers;
    HomeAPI(&api).PurchaseSpin(true, "abc", [&](bool ok, int spins, bool isTimeout) {
        // The digits are ok, spins and isTimeout, so "001" is a failure with no spins that is
        // reported as a timeout.
        answers.push_back(std::to_string(ok) + std::to_string(spins) + std::to_string(isTimeout));
    });
    HomeAPI(&api).ClaimFreeSpin(true, [&](bool ok, int spins) { answers.push_back(std::to_string(ok) + std::to_string(spins)); });
    HomeAPI(&api).ClaimOfferWallCurrency([&](bool ok, std::optional<Score> score) {
        answers.push_back(std::to_string(ok) + (score ? "score" : "none"));
    });
    Frames();
    EXPECT_EQ(answers, (std::vector<std::string>{"001", "00", "0none"}));
}

TEST_F(HomeClaimEndpointsTest, QueuedRepliesWaitForTheDrainAndClaimsLeaveTheClockAlone) {
    // A fixed local clock makes it visible whether a reply's time stamp was taken over.
    api.SetLocalClock([] { return 1000.0; });
    AnswerAll(R"({"status":200,"message":"m","timestamp":"1800000000","data":{"achievements":[{"name":"A"}]}})");
    // The quest list needs a reply of its own, because its data is an array where the
    // achievements' data is an object.
    http->Script(engine::HttpMethod::Get, "http://test/quests",
                 engine::FakeReply::Text(R"({"status":200,"message":"m","timestamp":"1800000000","data":[{"quest_id":"q"}]})"));
    std::vector<std::string> answers;
    HomeAPI(&api).UpdateQuestClaim("q1", [&](bool ok, bool) { answers.push_back(ok ? "quest" : "-"); });
    HomeAPI(&api).ClaimAchievement(true, "a", "t", [&](bool ok, bool) { answers.push_back(ok ? "achievement" : "-"); });
    HomeAPI(&api).GetQuestList([&](bool ok, std::vector<QuestData> list, bool) {
        answers.push_back(ok && list.size() == 1 ? "quests" : "-");
    });
    HomeAPI(&api).GetAchievementsList([&](bool ok, std::vector<Achievement> list, bool) {
        answers.push_back(ok && list.size() == 1 ? "achievements" : "-");
    });
    Frames();
    EXPECT_EQ(answers, (std::vector<std::string>{"quest", "achievement", "quests", "achievements"}));
    // Each reply carried the stamp 1800000000, yet the time is still the local 1000.
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1000);

    AnswerAll(R"({"status":200,"message":"m","timestamp":"1800000000","data":{"score":{"coins":1250}}})");
    std::optional<Score> score;
    HomeAPI(&api).ClaimOfferWallCurrency([&](bool ok, std::optional<Score> s) {
        if (ok) score = s;
    });
    Frames();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->coins, 1250);
    // Unlike the four calls above, the offer wall claim does set the clock from the reply.
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1800000000);
}

TEST_F(HomeClaimEndpointsTest, ARefusedPromoCodeGivesNoMessage) {
    AnswerAll(R"({"status":400,"message":"Invalid code","timestamp":"1"})");
    // The outer optional tells a callback that never came from one that reported failure.
    std::optional<std::pair<bool, std::string>> answer;
    HomeAPI(&api).ClaimPromoCodeRewards(true, "BAD", "Joe", [&](bool ok, std::string message) { answer.emplace(ok, message); });
    Frames();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->first);
    // The server's "Invalid code" is not passed on, so the caller has no text to show from it.
    EXPECT_EQ(answer->second, "");
}

}  // namespace
}  // namespace game::testing
