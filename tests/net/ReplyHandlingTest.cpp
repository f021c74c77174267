/*
 * Follows replies from the scripted transport through the APIHandler to the callback, the alert
 * queue, the token file and the server clock. Most tests go through UserDetailsReplying, which
 * scripts one reply, sends the user details request and returns what the callback received.
 * Alerts, clock and token outlive a single request, so loops over several cases dismiss their
 * alerts and some expectations build on the case before. The local clock is a plain number the
 * test moves by hand, which makes clock results exact.
 */
#include "NetFixture.h"

#include "common/FakeNetOffers.h"

#include "src/base/FileEncryptor.h"
#include "src/base/Utils.h"
#include "src/base/JsonRecord.h"
#include "src/base/MainThreadQueue.h"

#include "engine/device/UrlOpener.h"

namespace game::testing {
namespace {

using engine::FakeReply;
using engine::HttpMethod;

class ReplyHandlingTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        UseFakeClient();
        // The lambda reads the field at each call, so assigning localNow is enough to move the
        // client's clock.
        api().SetLocalClock([this] { return localNow; });
    }

    // The fake matches on the whole URL; reg_coins=1 belongs to the true that UserDetailsReplying
    // passes to GetUserDetails.
    std::string UserUrl() const { return std::string(FAKE_BASE) + "/user-service/v4/user?reg_coins=1"; }

    // GetUserDetails answered with the text; what its callback got.
    Calls<bool, std::optional<UserDetailsResponseModel>, bool> UserDetailsReplying(const FakeReply& reply) {
        fake->Script(HttpMethod::Get, UserUrl(), reply);
        Calls<bool, std::optional<UserDetailsResponseModel>, bool> calls;
        api().GetUserDetails(true, calls.Callback());
        EXPECT_TRUE(StepUntil([&] { return !calls.seen.empty(); })) << "the user details were answered";
        // The extra frames let a second completion or a late alert show up, which Once() and the
        // alert checks would otherwise miss.
        StepFrames(3);
        return calls;
    }

    static FakeReply Json(const std::string& text) { return FakeReply::Text(text); }

    double localNow = 5000;
};

// What one reply should lead to. isTimeout covers more than a lost connection: it is also set for
// replies that cannot be read as the expected JSON. No case sets both isTimeout and alerts, so a
// failure either reports a timeout silently or shows an alert.
struct ReplyCase {
    const char* name;
    FakeReply reply;
    bool ok;
    bool isTimeout;
    bool alerts;
};

TEST_F(ReplyHandlingTest, StandardStepsJudgeTheReplyText) {
    FakeReply noReply;
    noReply.connectionFailure = true;
    const std::vector<ReplyCase> cases = {
        {"no reply", noReply, false, true, false},
        {"an empty body", FakeReply::Text("", 200), false, true, false},
        {"an HTML 502 page", FakeReply::Text("<html><body>502 Bad Gateway</body></html>", 502), false, true, false},
        {"JSON that is not an object", Json("[1,2]"), false, true, false},
        {"a success", Json(R"({"status":200,"message":"OK","timestamp":"1700000000","data":{"user_id":"u1"}})"),
         true, false, false},
        {"a success whose time stamp is a word",
         Json(R"({"status":200,"message":"OK","timestamp":"yesterday","data":{"user_id":"u1"}})"), false, true, false},
        {"a data member of the wrong type", Json(R"({"status":200,"data":{"score":"lots"}})"), false, true, false},
        {"a status that does not fit", Json(R"({"status":1e300,"message":"x"})"), false, true, false},
        {"a reply without status", Json(R"({"message":"Try later"})"), false, false, true},
        {"a refusal", Json(R"({"status":400,"message":"Bad request"})"), false, false, true},
    };
    for (const ReplyCase& c : cases) {
        // Compared with the count after the reply, so only an alert raised by this case is
        // noticed; the loop at the end taps all alerts away before the next case.
        const int alertsBefore = AlertCount();
        const auto calls = UserDetailsReplying(c.reply);
        ASSERT_TRUE(calls.Once()) << c.name;
        const auto& [ok, data, isTimeout] = calls.seen[0];
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(data.has_value(), c.ok) << c.name;
        EXPECT_EQ(isTimeout, c.isTimeout) << c.name;
        EXPECT_EQ(AlertCount() > alertsBefore, c.alerts) << c.name;
        if (c.alerts && CurrentAlert()) {
            EXPECT_EQ(CurrentAlert()->ShownTitle(), "WARNING") << c.name;
        }
        while (CurrentAlert()) TapAlert();
    }
}

TEST_F(ReplyHandlingTest, FailureAlertSaysWarningWithTheServersMessage) {
    // The title is fixed, while the text is the server's message in capitals.
    UserDetailsReplying(Json(R"({"status":403,"message":"Your account is on hold"})"));
    ASSERT_NE(CurrentAlert(), nullptr);
    EXPECT_EQ(CurrentAlert()->ShownTitle(), "WARNING");
    EXPECT_EQ(CurrentAlert()->ShownText(), "YOUR ACCOUNT IS ON HOLD");
    EXPECT_EQ(CurrentAlert()->ShownButtons(), std::vector<std::string>{"OK"});
}

TEST_F(ReplyHandlingTest, RepliesWaitForTheMainThreadQueueWhereTheOperationSaysSo) {
    // Polling the fake by hand delivers the reply without running a frame, so the completion can
    // be seen waiting in the queue: one entry and no call yet. The single frame stepped afterwards
    // drains it.
    fake->Script(HttpMethod::Get, UserUrl(), Json(R"({"status":200,"data":{}})"));
    bool called = false;
    bool queued = false;
    api().GetUserDetails(true, [&](bool, std::optional<UserDetailsResponseModel>, bool) { called = true; });
    // The transport answers during the frame's early hooks; the queue drains the frame after.
    fake->Poll();
    queued = MainThreadQueue::Count() == 1;
    EXPECT_FALSE(called);
    EXPECT_TRUE(queued);
    StepFrames(1);
    EXPECT_TRUE(called);
}

TEST_F(ReplyHandlingTest, OkOnA401LogsOut) {
    TokenModel token;
    token.token = "old";
    api().WriteToken(token);
    // EncryptedPath gives the name under which the token is actually stored, so the checks look at
    // the right file.
    const std::string tokenFile = FileEncryptor::EncryptedPath(settings().TokenPath());
    ASSERT_TRUE(Utils::FileExist(tokenFile));

    UserDetailsReplying(Json(R"({"status":401,"message":"Session expired"})"));
    ASSERT_NE(CurrentAlert(), nullptr);
    EXPECT_TRUE(Utils::FileExist(tokenFile)) << "nothing happens before OK";
    TapAlert();
    EXPECT_FALSE(Utils::FileExist(tokenFile));
    EXPECT_EQ(api().GetAuthToken(), "") << "the cached token is forgotten too";

    // The first 401 ran with no session end on offer and OK still removed the token. With one on
    // offer, OK must also tell it, and only once.
    testing_support::FakeSessionEnd hub;
    UserDetailsReplying(Json(R"({"status":401,"message":"Session expired"})"));
    TapAlert();
    EXPECT_EQ(hub.logouts, 1);
}

// The link is opened only after OK, and only if it is a web address: file and javascript links are
// dropped, and so is data without a link. Each case still completes as a refusal with isTimeout
// false, even when data is a text instead of a list, whereas a success with data of the wrong type
// is reported as a timeout.
TEST_F(ReplyHandlingTest, OkOnA426OpensOnlyAWebUpdateLink) {
    auto& opener = engine::UrlOpener::Instance();
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {R"({"status":426,"message":"Update","data":[{"version":[{"app_version":"9"}],"url":"https://store.example/app"}]})",
         "https://store.example/app"},
        {R"({"status":426,"message":"Update","data":[]})", std::nullopt},
        {R"({"status":426,"message":"Update"})", std::nullopt},
        {R"({"status":426,"message":"Update","data":[{"url":"file:///etc/passwd"}]})", std::nullopt},
        {R"json({"status":426,"message":"Update","data":[{"url":"javascript:alert(1)"}]})json", std::nullopt},
        {R"({"status":426,"message":"Update","data":"not a list"})", std::nullopt},
    };
    for (const auto& [text, opened] : cases) {
        // The opener is shared by the process and keeps its list, so each case checks the growth.
        // SetUp has turned real launching off, so links are only recorded.
        const std::size_t before = opener.Opened().size();
        const auto calls = UserDetailsReplying(Json(text));
        ASSERT_TRUE(calls.Once()) << text;
        EXPECT_FALSE(std::get<0>(calls.seen[0])) << text;
        EXPECT_FALSE(std::get<2>(calls.seen[0])) << text;
        ASSERT_NE(CurrentAlert(), nullptr) << text;
        EXPECT_EQ(CurrentAlert()->ShownText(), "UPDATE");
        TapAlert();
        if (opened) {
            ASSERT_EQ(opener.Opened().size(), before + 1) << text;
            EXPECT_EQ(opener.Opened().back(), *opened);
        } else {
            EXPECT_EQ(opener.Opened().size(), before) << text;
        }
    }
}

TEST_F(ReplyHandlingTest, SuccessesSetTheServerClockWithTheMillisecondRule) {
    // Each stamp carries its own JSON quotes, as it is spliced into the reply unchanged. A value
    // of 11 digits or more is divided by 1000 and the fraction dropped: 1700000123456 becomes
    // 1700000123. Blanks around the digits are accepted.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {R"("1700000000")", 1700000000},
        {R"("1700000123456")", 1700000123},
        {R"("10000000000")", 10000000},  // 11 digits: milliseconds
        {R"(" 1700000007 ")", 1700000007},
    };
    for (const auto& [stamp, expected] : cases) {
        UserDetailsReplying(Json(R"({"status":200,"timestamp":)" + stamp + R"(,"data":{}})"));
        EXPECT_EQ(api().currentTimestamp, expected) << stamp;
    }
    // Both replies below start from the last case's 1700000007, so that row has to stay last or
    // these expectations change with it.
    UserDetailsReplying(Json(R"({"status":200,"data":{}})"));
    EXPECT_EQ(api().currentTimestamp, 1700000007) << "no time stamp keeps the clock";
    UserDetailsReplying(Json(R"({"status":500,"timestamp":"1800000000","message":"x"})"));
    TapAlert();
    EXPECT_EQ(api().currentTimestamp, 1700000007) << "a failure does not move it";
}

TEST_F(ReplyHandlingTest, ServerClockRunsOnTheLocalClock) {
    // The server time is the value last set plus the local time passed since, in whole seconds:
    // 1000 + 2.9 gives 1002, and after another 3600 seconds 1000 + 3602.9 gives 4602.
    localNow = 100.0;
    api().SetCurrentTimestamp(std::int32_t{1000});
    localNow = 102.9;
    EXPECT_EQ(api().GetCurrentTimeStamp(), 1002);
    localNow += 3600;  // the device clock moved forward an hour
    EXPECT_EQ(api().GetCurrentTimeStamp(), 4602);

    struct Case {
        const char* name;
        std::function<void()> set;
        std::int32_t expected;
    };
    // The rows share one client and run in order: a row whose value is ignored expects the result
    // of the row before, so moving or removing a row changes what later ones must expect.
    // 9999999999 has 10 digits and counts as seconds, but exceeds the 32-bit maximum of
    // 2147483647, so the clock stays put.
    const std::vector<Case> cases = {
        {"64-bit seconds", [&] { api().SetCurrentTimestamp(std::int64_t{1700000000}); }, 1700000000},
        {"64-bit milliseconds", [&] { api().SetCurrentTimestamp(std::int64_t{1700000000999}); }, 1700000000},
        {"64-bit zero is ignored", [&] { api().SetCurrentTimestamp(std::int64_t{0}); }, 1700000000},
        {"past the 32-bit clock", [&] { api().SetCurrentTimestamp(std::int64_t{9999999999}); }, 1700000000},
        {"32-bit has no millisecond rule", [&] { api().SetCurrentTimestamp(std::int32_t{2000000000}); }, 2000000000},
        {"32-bit negative is ignored", [&] { api().SetCurrentTimestamp(std::int32_t{-5}); }, 2000000000},
        {"empty text is ignored", [&] { api().SetCurrentTimestamp(std::string()); }, 2000000000},
        {"11 digits are milliseconds", [&] { api().SetCurrentTimestamp(std::int64_t{10000000000}); }, 10000000},
        {"10 digits are seconds", [&] { api().SetCurrentTimestamp(std::int64_t{1000000000}); }, 1000000000},
        {"11 digits as text", [&] { api().SetCurrentTimestamp(std::string("10000000000")); }, 10000000},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(api().currentTimestamp, c.expected) << c.name;
    }
    // Unlike empty text, these throw: 12ab is not accepted for its leading digits, and 20 nines
    // exceed the 64-bit range.
    EXPECT_THROW(api().SetCurrentTimestamp(std::string("12ab")), std::exception);
    EXPECT_THROW(api().SetCurrentTimestamp(std::string("99999999999999999999")), std::exception);
}

TEST_F(ReplyHandlingTest, ServerTimeStampReportsTheTimeAsReceived) {
    const std::string url = std::string(FAKE_BASE) + "/time-stamp";
    fake->Script(HttpMethod::Get, url, Json(R"({"status":200,"message":"OK","timestamp":1700000000500})"));
    Calls<bool, std::int64_t> calls;
    api().GetServerTimeStamp(calls.Callback());
    ASSERT_TRUE(StepUntil([&] { return !calls.seen.empty(); })) << "the time stamp was answered";
    ASSERT_TRUE(calls.Once());
    // The callback gets the milliseconds untouched, while the client's own clock takes them as
    // seconds: 1700000000500 becomes 1700000000.
    EXPECT_EQ(calls.seen[0], std::make_tuple(true, std::int64_t{1700000000500}));
    EXPECT_EQ(api().currentTimestamp, 1700000000);
    EXPECT_NE(engine::FindHeader(fake->Requests().back().headers, "signature"), nullptr);

    // A refusal, a page that is not JSON and an empty body all report false with time 0. Even the
    // refusal with a message raises no alert, unlike for the user details; the two frames stepped
    // below give one time to appear.
    for (const std::string text : {R"({"status":500,"message":"down"})", "<html>", ""}) {
        fake->Script(HttpMethod::Get, url, Json(text));
        Calls<bool, std::int64_t> failed;
        api().GetServerTimeStamp(failed.Callback());
        ASSERT_TRUE(StepUntil([&] { return !failed.seen.empty(); })) << "the failed time stamp was answered: " << text;
        StepFrames(2);
        ASSERT_TRUE(failed.Once()) << text;
        EXPECT_EQ(failed.seen[0], std::make_tuple(false, std::int64_t{0})) << text;
        EXPECT_EQ(CurrentAlert(), nullptr) << "the time request never alerts";
    }
}

}  // namespace
}  // namespace game::testing
