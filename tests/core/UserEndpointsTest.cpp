/*
 * Drives the UserAPI operations through the REST client and checks the address, body and headers
 * of their requests and how often the callers are answered. Each UserAPI object is a temporary
 * that is gone before Frames() delivers a reply, so a pending request must not depend on it.
 */
#include "DataHandlerFixture.h"
#include "src/core/UserAPI.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using UserEndpointsTest = DataHandlerTest;

TEST_F(UserEndpointsTest, EachOperationGoesToItsConfiguredAddressAndAnswersOnce) {
    // One reply serves the four operations. It carries both "timestamp" and "ts" because the reply
    // types differ in which they read, and its data is an empty array, which suits the levels and
    // the streaks.
    http->SetHandler([](const engine::HttpRequest&) {
        return engine::FakeReply::Text(R"({"status":200,"message":"ok","timestamp":"1700000000","ts":1,"data":[]})");
    });
    std::vector<std::string> answered;
    UserAPI(&api).GetLevelsInfo([&](bool ok, std::vector<LevelsDetail>) { answered.push_back(ok ? "levels" : "levels failed"); });
    UserAPI(&api).GetStreakRewards(
        [&](bool ok, std::vector<StreakDailyRewardModel>) { answered.push_back(ok ? "streaks" : "streaks failed"); });
    // The 7 becomes module_locked in the body. The flag before it does not show up there.
    UserAPI(&api).UpdateModuleInfo(true, 7, [&](bool ok) { answered.push_back(ok ? "module" : "module failed"); });
    Frames();
    // The modules reply carries an object as its data, so this reply does not fit it.
    UserAPI(&api).GetUnlockedModules([&](bool ok, std::vector<Modules>, std::vector<UnlockedModule>) {
        answered.push_back(ok ? "modules" : "modules failed");
    });
    Frames();

    // The level table and the streak days are read at the next drain, after the module update.
    EXPECT_EQ(answered, (std::vector<std::string>{"module", "levels", "streaks", "modules failed"}));
    ASSERT_EQ(RequestCount(), 4u);
    const auto& requests = http->Requests();
    // Requests are numbered in the order of the calls, which is not the order of the answers: the
    // module update is third here but was answered first.
    EXPECT_EQ(requests[0].url, "http://test/catalogue/v2/levels");
    EXPECT_EQ(requests[1].url, "http://test/streaks");
    EXPECT_EQ(requests[2].url, "http://test/details/updateInfo");
    EXPECT_EQ(requests[2].method, engine::HttpMethod::Put);
    ASSERT_TRUE(requests[2].body);
    EXPECT_EQ(std::string(requests[2].body->begin(), requests[2].body->end()), R"({"attributes":{"module_locked":7}})");
    EXPECT_EQ(requests[3].url, "http://test/modules");
    // Reads and updates alike must carry both headers.
    for (const auto& request : requests) {
        EXPECT_NE(engine::FindHeader(request.headers, "Authorization"), nullptr) << request.url;
        EXPECT_NE(engine::FindHeader(request.headers, "signature"), nullptr) << request.url;
    }
}

TEST_F(UserEndpointsTest, WithoutSettingsNothingIsSentAndTheCallerHearsFalse) {
    // Without settings there is no address to send to. The callers are answered within the call
    // itself, so this test runs no frames before it checks the answers.
    AppConfig::SetInstance(std::nullopt);
    std::vector<bool> answers;
    UserAPI(&api).GetLevelsInfo([&](bool ok, std::vector<LevelsDetail>) { answers.push_back(ok); });
    UserAPI(&api).GetUnlockedModules([&](bool ok, std::vector<Modules>, std::vector<UnlockedModule>) { answers.push_back(ok); });
    UserAPI(&api).UpdateModuleInfo(false, 1, [&](bool ok) { answers.push_back(ok); });
    UserAPI(&api).GetStreakRewards([&](bool ok, std::vector<StreakDailyRewardModel>) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>(4, false));
    EXPECT_EQ(RequestCount(), 0u);
}

}  // namespace
}  // namespace game::testing
