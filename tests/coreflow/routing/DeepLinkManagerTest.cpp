/*
 * Feeds JSON payloads to the deep-link router and checks the scene switch it asks for, the alert
 * it shows and the true or false it reports. A contest payload first passes the list of modules,
 * which is fetched when absent, so its result can come some frames after the call; other payloads
 * here are decided at once. The last group goes through the hub's whole start-up instead, where a
 * payload that opens nothing must leave the user on Home. Reports pile up within a case, so their
 * number and order are part of the checks.
 */
#include "tests/core/routing/RoutingFixture.h"

#include "src/core/navigation/ShowingAlert.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::HttpMethod;

// Its target depends on module 3, the one the module tests lock, claim or leave out.
constexpr char CONTEST[] = R"({"t":"contest"})";

// The modules carry no names and come with ord 2 before ord 1. Names have to be taken from
// available_modules, where uniq_no equals mod_id, and the list then sorted, which puts module 3,
// "Contests", in front.
std::string ModulesReply(bool contestLocked) {
    return R"({"status":200,"message":"m","timestamp":"1700000000","ts":1,"data":{"_id":"x","cnty_code":"US",)"
           R"("available_modules":[{"uniq_no":3,"nm":"Contests","status":1},{"uniq_no":6,"nm":"Trades","status":1}],)"
           R"("modules":[{"mod_id":6,"level":2,"ord":2,"isLocked":true},{"mod_id":3,"level":5,"ord":1,"isLocked":)" +
           std::string(contestLocked ? "true" : "false") + "}]}}";
}

TEST_F(RoutingTest, ALockedModuleExplainsItselfAndOpensNothing) {
    // Level 5 and the name given here come back in the tip's text, the name in capitals.
    hub->Data()->modulesList = std::vector<Modules>{Module(3, "Contests", 5, true)};
    Route(CONTEST);
    Frames(2);
    EXPECT_TRUE(NoSwitch());
    // One entry for one routed payload; false says that no screen was opened.
    EXPECT_EQ(reports, std::vector<bool>{false});
    const auto shown = ShowingAlert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "UNLOCK  TIP");
    EXPECT_EQ(shown->text, "GET TO LEVEL 5 TO UNLOCK CONTESTS");
    EXPECT_EQ(shown->buttons, std::vector<std::string>{"OK"});
}

TEST_F(RoutingTest, AClaimedModuleOpensThoughTheListMarksItLocked) {
    hub->Data()->modulesList = std::vector<Modules>{Module(3, "Contests", 5, true)};
    // The user's own claim outweighs the lock in the list.
    user().modules_claimed = std::vector<int>{3};
    Route(CONTEST);
    EXPECT_TRUE(Switched(SceneType::ContestScene));
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(RoutingTest, AModuleMissingFromTheListOpensNothingAndShowsNoAlert) {
    // A list is present but has no module 3, so there is no name or level from which to build a
    // tip.
    hub->Data()->modulesList = std::vector<Modules>{Module(6, "Trades", 2, false)};
    Route(CONTEST);
    Frames(2);
    EXPECT_TRUE(NoSwitch());
    EXPECT_FALSE(ShowingAlert());
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(RoutingTest, ModulesNotFetchedYetAreFetchedThenDecide) {
    struct Case {
        bool locked;
        std::vector<int> claimed;
        bool opens;
    };
    // Locked and unclaimed stays shut, unlocked opens, and locked but claimed opens as well.
    for (const Case& c : {Case{true, {}, false}, Case{false, {}, true}, Case{true, {3}, true}}) {
        // The round before left a fetched list behind; with it in place, this round would have
        // nothing to fetch.
        hub->Data()->modulesList.reset();
        user().modules_claimed = c.claimed;
        reports.clear();
        // Puts back a neutral switch and scene. Otherwise the third round could pass on the
        // contest switch left by the second, or find the contest already current and not switch at
        // all.
        scenes().Data = SceneController::SceneData{SceneType::Launch, SceneType::None, std::nullopt};
        scenes().CurrentScene = SceneType::Video;
        Reply(HttpMethod::Get, MODULES_URL, ModulesReply(c.locked));
        Route(CONTEST);
        EXPECT_TRUE(reports.empty());  // waits for the modules
        Frames(3);
        EXPECT_EQ(bool(Switched(SceneType::ContestScene)), c.opens) << c.locked;
        EXPECT_EQ(reports, std::vector<bool>{c.opens});
        ASSERT_TRUE(hub->Data()->modulesList);
        EXPECT_EQ(hub->Data()->modulesList->front().nm, "Contests");  // kept, named and by order
        if (!c.opens) {
            ASSERT_TRUE(ShowingAlert());
            EXPECT_EQ(ShowingAlert()->text, "GET TO LEVEL 5 TO UNLOCK CONTESTS");
            // An alert left up would still be there in the next round.
            alerts().RemoveAlertWithoutCallBack();
            Frames(1);
        }
    }
}

TEST_F(RoutingTest, APayloadRoutedWhileModulesComeKeepsItsOwnTarget) {
    Reply(HttpMethod::Get, MODULES_URL, ModulesReply(false));
    // The contest payload waits for the modules while the quest payload switches at once. When the
    // reply comes, the waiting one must still open the contest with its own type, not that of the
    // payload routed last.
    Route(CONTEST);
    Route(R"({"t":"quest"})");
    EXPECT_TRUE(Switched(SceneType::QuestScene));
    Frames(3);
    const auto table = Switched(SceneType::ContestScene);
    ASSERT_TRUE(table);
    EXPECT_EQ(*TableValue<std::string>(table, SceneController::NOTIFICATION_TYPE), "contest");
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

TEST_F(RoutingTest, AFailedModuleFetchReportsThatNothingOpened) {
    Reply(HttpMethod::Get, MODULES_URL, R"({"status":500,"message":"down","timestamp":"1"})");
    Route(CONTEST);
    Frames(3);
    EXPECT_TRUE(NoSwitch());
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(RoutingTest, TheCurrentSceneIsNotSwitchedAgainAndTheTabStays) {
    // The payload's target is the store, which is already current. That counts as success, hence
    // true without a switch, and the loading flag set next must survive.
    scenes().CurrentScene = SceneType::StoreScene;
    hub->SetFinishLoadingCalled(true);
    Route(R"({"t":"store_vip"})");
    EXPECT_TRUE(NoSwitch());
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(hub->IsFinishLoadingCalled());
}

TEST_F(RoutingTest, GuestsAreRefusedTheSocialTypesOnly) {
    // The three social payloads are refused for a guest, while the quest shows that other types
    // still open.
    user().source = "Guest";
    for (const char* json : {R"({"t":"social"})", R"({"t":"friend","following_id":"a"})",
                             R"({"t":"follow","friend_id":"b"})"}) {
        Route(json);
        EXPECT_TRUE(NoSwitch()) << json;
    }
    EXPECT_EQ(reports, (std::vector<bool>{false, false, false}));
    Route(R"({"t":"quest"})");
    EXPECT_TRUE(Switched(SceneType::QuestScene));
}

TEST_F(RoutingTest, UrlOpensOnlyWebAddresses) {
    auto& opener = engine::UrlOpener::Instance();
    // The opener is shared by the whole process, so only the growth in its list counts: one
    // address out of six payloads.
    const std::size_t before = opener.Opened().size();
    for (const char* json : {R"({"t":"url","url":""})", R"({"t":"url"})", R"({"t":"url","url":"file:///etc/passwd"})",
                             R"({"t":"url","url":"javascript:alert"})", R"({"t":"url","url":"intent://x#Intent;end"})",
                             R"({"t":"url","url":"https://news.example/a?b=1"})"}) {
        Route(json);
    }
    ASSERT_EQ(opener.Opened().size(), before + 1);
    EXPECT_EQ(opener.Opened().back(), "https://news.example/a?b=1");
    EXPECT_TRUE(NoSwitch());
    // Even the web address that was opened reports false, because no game screen came up.
    EXPECT_EQ(reports, std::vector<bool>(6, false));
}

TEST_F(RoutingTest, LogoutClearsThePendingPayloadAndLogsOut) {
    hub->SetPendingPayload(R"({"t":"logout"})");
    Route(hub->PendingPayload());
    EXPECT_TRUE(hub->PendingPayload().empty());
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
    // The stored token file must be gone, not just the scene changed. Unlike the other outcomes, a
    // logout makes no report at all.
    EXPECT_FALSE(Exists(FileEncryptor::EncryptedPath(Config().TokenPath())));
    EXPECT_TRUE(reports.empty());
}

TEST_F(RoutingTest, PayloadsThatOpenNothingAreDroppedAndReported) {
    // In turn: text that is no JSON object, a type that is absent, empty or no string, types that
    // differ from a listed one by case or a space, fields of the wrong kind, and an object cut
    // short. The value 1e40 is a number, but far beyond a 64-bit integer.
    const std::vector<std::string> dropped = {
        "", "not json", "null", "[1,2]", "42", R"("text")", "{}", R"({"t":""})", R"({"url":"https://a.example"})",
        R"({"t":5})", R"({"t":"trade_Feature"})", R"({"t":"Store_coins"})", R"({"t":"store_coins "})",
        R"({"t":"store_coins","tournamentId":"many"})", R"({"t":"store_coins","tournamentId":1e40})",
        R"({"t":"store_coins","pId":{}})", R"({"t":"store_coins")"};
    for (const auto& json : dropped) {
        reports.clear();
        Route(json);
        EXPECT_TRUE(NoSwitch()) << json;
        EXPECT_EQ(reports, std::vector<bool>{false}) << json;
    }
    EXPECT_FALSE(ShowingAlert());
}

TEST_F(RoutingTest, AnUnfinishedOnboardingIgnoresEveryPayload) {
    // The check for onboarding comes before the type is looked at, so even a logout is ignored and
    // the token file stays.
    user().on_boarding_v2 = 0;
    Route(R"({"t":"store_coins"})");
    Route(R"({"t":"logout"})");
    EXPECT_TRUE(NoSwitch());
    EXPECT_TRUE(Exists(FileEncryptor::EncryptedPath(Config().TokenPath())));
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
}

TEST_F(RoutingTest, PayloadsBuiltInPlaceRouteLikeParsedOnes) {
    Others payload;
    payload.t = "store_coins";
    // Skips the JSON step. The router keeps the type and target scene of this call as its own
    // state, which the last two checks read.
    DeepLinkManager::Current().SwitchScreen(payload);
    const auto table = Switched(SceneType::StoreScene);
    ASSERT_TRUE(table);
    EXPECT_EQ(*TableValue<int>(table, SceneController::LOAD_TAB), 2);
    EXPECT_EQ(DeepLinkManager::Current().type, "store_coins");
    EXPECT_EQ(DeepLinkManager::Current().sceneType, SceneType::StoreScene);
}

// The payload the app was launched with, through the hub's start-up to the router.
class LaunchRoutingTest : public HubTest {
protected:
    // The order matters: configuration, token, user reply and payload must be in place before the
    // hub initializes, and the router must be attached before StartGame, which leads to the
    // payload being routed.
    void Launch(const std::string& payload, const std::string& userJson) {
        AppConfig config = HubConfig();
        config.GetUnlockedModules = MODULES_URL;
        AppConfig::SetInstance(config);
        StoreToken(LoggedIn());
        Reply(HttpMethod::Get, USER_DETAILS_URL, Envelope(userJson));
        engine::Application::SetLaunchPayload(payload);
        Initialize();
        AttachRouting(*hub);
        hub->StartGame();
        Frames(5);
    }
};

// Onboarding is set to 1 here because the router drops payloads of users who have not finished it.
constexpr char REGISTERED[] = R"({"user_id":"u1","nick_name":"Ace","source":"Email","on_boarding_v2":1})";

TEST_F(LaunchRoutingTest, ALaunchPayloadOpensItsScreenInsteadOfHome) {
    Launch(R"({"t":"store_coins"})", REGISTERED);
    // Turns the optional into a pointer so that a missing switch fails the check below instead of
    // being dereferenced.
    const SceneController::SceneData* data = scenes().Data ? &*scenes().Data : nullptr;
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->sceneId, SceneType::StoreScene);
    EXPECT_EQ(*TableValue<int>(data->data, SceneController::LOAD_TAB), 2);
    EXPECT_FALSE(hub->IsFinishLoadingCalled());
}

TEST_F(LaunchRoutingTest, AnUnparsableLaunchPayloadOfAListedTypeEndsHome) {
    // The type is a listed one, but "x" is no number, so the payload is dropped as a whole.
    Launch(R"({"t":"store_coins","tournamentId":"x"})", REGISTERED);
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
}

TEST_F(LaunchRoutingTest, AnUnlistedLaunchTypeEndsHome) {
    Launch(R"({"t":"trade_Feature"})", REGISTERED);
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
}

TEST_F(LaunchRoutingTest, ALockedLaunchTargetEndsHomeAfterTheFetch) {
    // Has to be set before Launch, which also runs the frames in which the modules are fetched.
    // The locked contest then falls back to Home.
    Reply(HttpMethod::Get, MODULES_URL, ModulesReply(true));
    Launch(CONTEST, REGISTERED);
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
}

}  // namespace
}  // namespace game::testing
