/*
 * Covers the hub's start: what Initialize() creates and in which order, and where StartGame()
 * sends the user. The route depends on the stored token, read first, and then on the user record
 * that the server returns for it; without a usable login no record decides and the login scene
 * opens. Parameterised tests hold the routing rows and the ways out of a failed start, where an
 * alert offers a retry or a return home. Replies have to be set before the request they answer,
 * otherwise that request fails and the alert path runs.
 */
#include "tests/core/hub/HubFixture.h"

#include "src/core/TimeStamps.h"
#include "src/home/achievements/AchievementController.h"
#include "src/social/notifications/NotificationManager.h"
#include "src/store/vip/VIPManager.h"
#include "src/core/services/Session.h"

#include "engine/device/DeviceInfo.h"
#include "engine/services/StandInAnalytics.h"
#include "engine/services/StandInCrashPush.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

// The order list records two moments, the engagement service starting and the token event, and the
// checks inside the callbacks look at the hub's state at exactly those moments, which cannot be
// seen once Initialize() has returned.
TEST_F(HubTest, InitializeStartsTheServicesFirstThenMakesTheCollaboratorsAndStartsTheLaunchDownloads) {
    StoreToken(LoggedIn());
    std::vector<std::string> order;
    engagement->onCall = [&](const engine::StandInEngagement::Call& call) {
        if (call.kind != engine::StandInEngagement::CallKind::StartEngine) return;
        order.push_back("engagement");
        // The services come before every collaborator.
        EXPECT_FALSE(hub->GetAPIHandler());
        EXPECT_FALSE(hub->Data());
        EXPECT_FALSE(VIPManager::Instance());
    };
    bool tokenSeenInitialised = false;
    auto tokenReceived = Session::Current().OnTokenReceived.Subscribe([&] {
        order.push_back("token");
        // A subscriber to the token event may use the hub's data and timestamps at once, so the
        // event must come after both exist and the hub counts as initialised.
        tokenSeenInitialised = hub->IsInitialised() && hub->Data() && hub->Timestamps();
    });

    hub->Initialize();

    EXPECT_EQ(order, (std::vector<std::string>{"engagement", "token"}));
    EXPECT_TRUE(tokenSeenInitialised);
    ASSERT_TRUE(hub->GetAPIHandler());
    EXPECT_EQ(hub->GetAPIHandler()->gameObject().name(), "APIHandler");
    EXPECT_TRUE(VIPManager::Instance());
    EXPECT_TRUE(AchievementController::Instance());
    EXPECT_NE(NavigationServices::Current().sceneController(), nullptr);
    EXPECT_EQ(NavigationServices::Current().timestamps, hub->Timestamps());
    // The teams request goes out first, the login banners beside it.
    EXPECT_EQ(RequestedUrls(), (std::vector<std::string>{TEAMS_URL, BANNERS_URL}));
    EXPECT_FALSE(hub->DailyReward());
    // The services' keys come from the settings.
    auto* analytics = dynamic_cast<engine::StandInAnalytics*>(&engine::AnalyticsService::Current());
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->HasApiKey());
    auto* crash = dynamic_cast<engine::StandInCrashPush*>(&engine::CrashPushService::Current());
    ASSERT_NE(crash, nullptr);
    EXPECT_TRUE(crash->HasApiKey());

    // Safe to repeat: the collaborators stay.
    APIHandler* api = hub->GetAPIHandler();
    DataHandler* data = hub->Data();
    // Cleared before the second Initialize(), because the callback expects that no collaborator
    // exists yet and would fail if the engine were started again.
    engagement->onCall = nullptr;
    hub->Initialize();
    EXPECT_EQ(hub->GetAPIHandler(), api);
    EXPECT_EQ(hub->Data(), data);
}

// The first hub stays the single instance. The second is watched through a Ref, which turns false
// when its object is destroyed, and a couple of frames are stepped before that is checked.
TEST_F(HubTest, ASecondHubDestroysItselfAndTheFirstKeepsItsState) {
    hub->SetPendingPayload("kept");
    const engine::Ref<GameManager> second(&CreateHub());
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::GetInstance(), hub);
    EXPECT_EQ(hub->PendingPayload(), "kept");
}

TEST_F(HubTest, WithoutATokenFileTheLoginSceneOpensAndNoAvatarsAreAsked) {
    Initialize();
    hub->StartGame();
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
    EXPECT_TRUE(hub->IsGameLaunched());
    EXPECT_EQ(CountRequests(AVATARS_URL), 0);
}

// Differs from the case without a token file in one request: a token that exists, even a
// logged-out one, makes the hub ask for the avatars before it opens the login scene.
TEST_F(HubTest, ALoggedOutTokenAsksForTheAvatarsThenOpensTheLoginScene) {
    TokenModel token = LoggedIn();
    token.isLoggedIn = false;
    StoreToken(token);
    Initialize();
    hub->StartGame();
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
    EXPECT_EQ(CountRequests(AVATARS_URL), 1);
}

// Unreadable token bytes must neither stop the start nor lead to a user-details request; the user
// simply has to log in again.
TEST_F(HubTest, AStoredTokenThatDoesNotDecryptCountsAsLoggedOut) {
    std::filesystem::create_directories(engine::DeviceFolders::Persistent());
    folder.Write("data/token.dat", "these bytes are no cipher text of a token");
    Initialize();
    EXPECT_FALSE(hub->IsTokenAvailable());
    hub->StartGame();
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
    EXPECT_EQ(CountRequests(USER_DETAILS_URL), 0);
}

TEST_F(HubTest, StartGameReadsTheLaunchPayloadFromTheIntent) {
    engine::Application::SetLaunchPayload(R"({"t":"ads"})");
    Initialize();
    hub->StartGame();
    EXPECT_EQ(hub->PendingPayload(), R"({"t":"ads"})");
    // Reading the payload also takes it from the application, so the same launch payload is not
    // picked up a second time; from here on the hub holds it.
    EXPECT_TRUE(engine::Application::LaunchPayload().empty());
    ASSERT_NE(NotificationManager::Instance(), nullptr);
    EXPECT_TRUE(NotificationManager::Instance()->isInitialized);
    EXPECT_EQ(engine::Preferences::Instance().GetString("currentGameVersion"), engine::DeviceInfo::AppVersion());
}

// One routing case: the record the server sends, the stored token, where the user lands.
struct RouteCase {
    const char* name;
    std::string user;  // the "data" of the user-details reply
    TokenModel token;
    SceneType scene;
    bool launchActivity;
    // Whether the hub still holds the user record after routing. It is dropped in the rows that
    // end at the login scene, and also in TourNotStartedTeamSet, which goes home.
    bool recordHeld;
};

// Rows are built to differ in little. GuestSessionResumed and GuestSessionNotResumed have the same
// record and differ only in the last token argument, which moves the user from home to login. The
// same guest record with the plain token also ends at login. NoRowFits is close to RegisteredUser
// but has no nickname, and falls through to the login scene.
std::vector<RouteCase> RouteCases() {
    const TokenModel plain = HubTest::LoggedIn();
    const TokenModel guestSession = HubTest::LoggedIn("g-1", false, true);
    const TokenModel guestNoSession = HubTest::LoggedIn("g-1", false, false);
    const TokenModel guestSignedUp = HubTest::LoggedIn("g-1", true, false);
    return {
        {"RegisteredUser", R"({"user_id":"u1","nick_name":"Ace","source":"Email","on_boarding_v2":1})", plain,
         SceneType::HomeScene, true, true},
        {"GuestTypeWithoutNickName", R"({"user_id":"u1","type":"GUEST","on_boarding_v2":1})", plain,
         SceneType::LoginScene, false, false},
        {"GuestSessionResumed", R"({"user_id":"u1","nick_name":"G","source":"Guest","on_boarding_v2":1})",
         guestSession, SceneType::HomeScene, false, true},
        {"GuestSessionNotResumed", R"({"user_id":"u1","nick_name":"G","source":"Guest","on_boarding_v2":1})",
         guestNoSession, SceneType::LoginScene, false, false},
        {"GuestSignedUp", R"({"user_id":"u1","source":"Guest","on_boarding_v2":1})", guestSignedUp,
         SceneType::LoginScene, false, false},
        {"GuestRecordWithoutGuestId", R"({"user_id":"u1","nick_name":"G","source":"Guest","on_boarding_v2":1})",
         plain, SceneType::LoginScene, false, false},
        {"TourUnderWay", R"({"user_id":"u1","nick_name":"A","on_boarding_v2":0,"on_boarding_step_count_v2":3})",
         plain, SceneType::HomeScene, true, true},
        {"TourNotStartedNoTeam", R"({"user_id":"u1","nick_name":"A","on_boarding_v2":0,"team_id":""})", plain,
         SceneType::LoginScene, false, false},
        {"TourNotStartedTeamSet", R"({"user_id":"u1","nick_name":"A","on_boarding_v2":0,"team_id":"T1"})", plain,
         SceneType::HomeScene, true, false},
        {"NoRowFits", R"({"user_id":"u1","source":"Email","type":"USER","on_boarding_v2":1})", plain,
         SceneType::LoginScene, false, false},
    };
}

class RouteTest : public HubTest, public ::testing::WithParamInterface<RouteCase> {};

// Whatever the route, the deep links end up initialised and the avatars are requested exactly
// once. The launch activity is reported for the rows that go home, except for a resumed guest
// session.
TEST_P(RouteTest, StartGameRoutesByTheUsersRecordAndToken) {
    const RouteCase& c = GetParam();
    StoreToken(c.token);
    Reply(HttpMethod::Get, USER_DETAILS_URL, Envelope(c.user));
    Initialize();
    hub->StartGame();
    Frames();
    EXPECT_EQ(RequestedScene(), c.scene);
    EXPECT_EQ(ActivityCount("Launch"), c.launchActivity ? 1 : 0);
    EXPECT_EQ(hub->Data()->userDataModel.has_value(), c.recordHeld);
    EXPECT_TRUE(hub->DeepLinks().IsInitialized);
    EXPECT_EQ(CountRequests(AVATARS_URL), 1);
}

// The row name becomes part of the test name, which GoogleTest wants unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Rows, RouteTest, ::testing::ValuesIn(RouteCases()),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(HubTest, ARegisteredUserIsToldToAttributionAndGetsTheDailyBonus) {
    StoreToken(LoggedIn());
    Reply(HttpMethod::Get, USER_DETAILS_URL, Envelope(R"({"user_id":"u9","nick_name":"Ace","on_boarding_v2":1})"));
    Initialize();
    hub->StartGame();
    Frames();
    EXPECT_EQ(attribution->CustomerUserId(), "u9");
    EXPECT_EQ(CountRequests("http://test/coins/v6/user/rewards"), 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Null when there is no UI, no alert controller or no dialog on screen, so callers assert on the
// result before they use it.
AlertView* ShownAlert() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->alertViewController() ? ui->alertViewController()->CurrentAlertView() : nullptr;
}

// While the alert is up the user is on neither the home nor the login scene, so its buttons are
// the way on. The right button, RELOAD, sends the user-details request again: the count goes from
// 1 to 2.
TEST_F(HubTest, AFailedUserDetailsRequestOffersTheTimeoutAlertWhoseReloadRetries) {
    StoreToken(LoggedIn());
    Initialize();
    hub->StartGame();  // nothing answers: no reply
    Frames();
    AlertView* alert = ShownAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->titleText);
    EXPECT_EQ(alert->titleText->text(), "INFORMATION");
    EXPECT_EQ(alert->ShownButtons(), (std::vector<std::string>{"RETURN HOME", "RELOAD"}));
    EXPECT_NE(RequestedScene(), SceneType::HomeScene);
    EXPECT_NE(RequestedScene(), SceneType::LoginScene);
    EXPECT_EQ(CountRequests(USER_DETAILS_URL), 1);

    // Set only after the first request has failed, so that the retry is the one that succeeds.
    Reply(engine::HttpMethod::Get, USER_DETAILS_URL,
          Envelope(R"({"user_id":"u1","nick_name":"Ace","source":"Email","on_boarding_v2":1})"));
    alert->RightButtonAction();
    Frames();
    EXPECT_EQ(CountRequests(USER_DETAILS_URL), 2);
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
}

struct ReturnHomeCase {
    const char* name;
    const char* held;  // the record held before the start timed out; empty: none
    SceneType scene;
};

class ReturnHomeTest : public HubTest, public ::testing::WithParamInterface<ReturnHomeCase> {};

// The left button, RETURN HOME, sends no retry here but routes with whatever record the hub
// already holds.
TEST_P(ReturnHomeTest, ReturnHomeOnTheTimeoutAlertRoutesTheHeldRecordOrGoesToTheLogInScene) {
    const ReturnHomeCase& c = GetParam();
    StoreToken(LoggedIn());
    Initialize();
    // Starts from a known state, so that the record the route uses is the one from the row or
    // none.
    hub->Data()->userDataModel.reset();
    if (*c.held) hub->Data()->userDataModel = nlohmann::json::parse(c.held).get<UserDetailsResponseModel>();
    hub->StartGame();  // nothing answers
    Frames();
    AlertView* alert = ShownAlert();
    ASSERT_NE(alert, nullptr);
    alert->LeftButtonAction();
    Frames();
    EXPECT_EQ(RequestedScene(), c.scene);
}

// For a user still in onboarding the step count matters: step 0 without a nickname goes to login,
// step 2 goes home even though it has no nickname either.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReturnHomeTest,
    ::testing::Values(
        ReturnHomeCase{"NoRecord", "", SceneType::LoginScene},
        ReturnHomeCase{"Finished", R"({"user_id":"u1","nick_name":"Ace","source":"Email","on_boarding_v2":1})",
                       SceneType::HomeScene},
        ReturnHomeCase{"OnboardingWithoutANickName", R"({"user_id":"u1","on_boarding_v2":0,"on_boarding_step_count_v2":0})",
                       SceneType::LoginScene},
        ReturnHomeCase{"OnboardingPastItsFirstStep", R"({"user_id":"u1","on_boarding_v2":0,"on_boarding_step_count_v2":2})",
                       SceneType::HomeScene}),
    [](const ::testing::TestParamInfo<ReturnHomeCase>& info) { return std::string(info.param.name); });

// Here the server does answer, but with status 500 and no user data. The refusal must not end in a
// bare warning with nothing behind it, so the time-out alert is queued as well.
TEST_F(HubTest, AServerRefusalOfTheUserDetailsAlsoLeavesAWayOn) {
    StoreToken(LoggedIn());
    Reply(engine::HttpMethod::Get, USER_DETAILS_URL, R"({"status":500,"message":"busy","timestamp":"1"})");
    Initialize();
    hub->StartGame();
    Frames();
    // The server's warning first, then the time-out alert behind it.
    EXPECT_EQ(alerts().GetAlertQueueCount(), 2);
}

}  // namespace
}  // namespace game::testing
