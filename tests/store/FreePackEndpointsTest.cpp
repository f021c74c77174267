/*
 * Checks the free pack's timer and claim as StoreAPI sends them and as their replies come back.
 * Each test scripts one reply for all requests, makes its calls and runs the frames so that the
 * answers arrive. The server clock is read from the same handler that the calls were made with.
 */
#include "store/StoreEndpointFixture.h"

#include "src/core/UserAPI.h"
#include "src/model/FreePackRecords.h"
#include "src/store/StoreAPI.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct FreePackEndpointsTest : StoreEndpointTest {
    // The base constructor has already installed its configuration; a copy is extended with the
    // user service, so the other addresses stay in force.
    FreePackEndpointsTest() {
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForUser = "http://user.test";
        AppConfig::SetInstance(config);
    }
};

TEST_F(FreePackEndpointsTest, TheTimerAndTheClaimGoToTheirAddressesSigned) {
    AnswerAll(R"({"status":200,"message":"m","data":{}})");
    // Empty callbacks are passed, so both calls have to cope with having nobody to tell.
    StoreAPI(&api).GetFreePackRemainingTime({});
    StoreAPI(&api).UpdateFreePackStatus(true, {});
    const auto& requests = http->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, engine::HttpMethod::Get);
    EXPECT_EQ(requests[0].url, "http://user.test/v3/reward-pack");
    EXPECT_EQ(requests[1].method, engine::HttpMethod::Post);
    EXPECT_EQ(requests[1].url, "http://user.test/v4/reward-pack");
    EXPECT_EQ(Body(requests[1]), "");
    for (const auto& request : requests) EXPECT_NE(engine::FindHeader(request.headers, "signature"), nullptr);
    Frames();
}

TEST_F(FreePackEndpointsTest, TheTimerSetsTheClockFromItsWholeSecondStamp) {
    // The two stamps differ on purpose: a clock of 1700000000 can only come from "timestamp", not
    // from "ts".
    AnswerAll(R"({"status":200,"message":"m","timestamp":1700000000,"ts":1,"data":{"p":"x","t":3600,"remaining_hours":{"h":1}}})");
    std::optional<RemainingTimerModel> timer;
    StoreAPI(&api).GetFreePackRemainingTime([&](bool ok, std::optional<RemainingTimerModel> t) {
        if (ok) timer = t;
    });
    Frames();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->t, 3600);
    EXPECT_EQ(timer->remaining_hours.h, 1);
    EXPECT_EQ(api.GetCurrentTimeStamp(), 1700000000);
}

TEST_F(FreePackEndpointsTest, TheClaimAnswersAtOnceWhereAQueuedReplyWaitsForTheDrain) {
    AnswerAll(R"({"status":200,"message":"m","data":[]})");
    std::vector<std::string> order;
    // The levels are asked for first but answered second, since their callback waits in the queue
    // that the frames drain. A claim's callback can therefore overtake the answer to an earlier
    // call.
    UserAPI(&api).GetLevelsInfo([&](bool, auto) { order.push_back("levels"); });
    StoreAPI(&api).UpdateFreePackStatus(true, [&](bool, std::optional<FreePackModel>, bool) { order.push_back("free pack"); });
    Frames();
    EXPECT_EQ(order, (std::vector<std::string>{"free pack", "levels"}));
}

TEST_F(FreePackEndpointsTest, EmptyOrRefusedRepliesFailWithEmptyPayloads) {
    // Read "0none1 0none" as a claim that failed without a payload and as a timeout, then a timer
    // that failed without one. An empty or unreadable reply counts as a timeout for the claim, a
    // status of 500 does not.
    const struct {
        std::string reply;
        const char* answers;  // the claim's ok, payload, isTimeout; the timer's ok, payload
    } cases[] = {
        {"", "0none1 0none"},
        {"{not json", "0none1 0none"},
        {R"({"status":500,"message":"m","data":{}})", "0none0 0none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        AnswerAll(c.reply);
        std::string answers;
        StoreAPI(&api).UpdateFreePackStatus(true, [&](bool ok, std::optional<FreePackModel> data, bool isTimeout) {
            answers += std::to_string(ok) + (data ? "data" : "none") + std::to_string(isTimeout);
        });
        // Delivers the claim's answer before the timer is asked, which fixes the order of the two
        // parts of the text.
        Frames();
        StoreAPI(&api).GetFreePackRemainingTime([&](bool ok, std::optional<RemainingTimerModel> timer) {
            answers += " " + std::to_string(ok) + (timer ? "data" : "none");
        });
        Frames();
        EXPECT_EQ(answers, c.answers);
    }
}

}  // namespace
}  // namespace game::testing
