/*
 * Checks what AnalyticsManager passes on to two services, using the recording objects of the
 * fixture. Events go to both, each in its own form, while pages, activities, push payloads and
 * user attributes are looked for at the engagement service. JSON is mostly compared as exact text,
 * so the order of the keys counts as part of the result. The last test covers the start, with its
 * API key and its callback object.
 */
#include "AnalyticsFixture.h"

#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/analytics/EngagementCallback.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Trace.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Kind = engine::StandInEngagement::CallKind;
using testing::AnalyticsTest;

TEST_F(AnalyticsTest, AnEventReachesBothServicesEachInItsForm) {
    struct Case {
        const char* name;
        // Ordered, because the engagement text is compared with the keys in the sequence given
        // here.
        nlohmann::ordered_json parameters;
        const char* engagementName;
        const char* engagementJson;
        // The analytics service takes each parameter as text, so 5 is expected as "5" and true as
        // "true".
        std::map<std::string, std::string> analyticsTexts;
    };
    // The engagement name is trimmed, "  Login \t" becoming "Login", while analytics gets the name
    // as it was passed. A null value stays null in the JSON but turns into empty text for
    // analytics. Null in place of the whole parameter set gives "{}" and an empty map.
    const std::vector<Case> cases = {
        {"LevelUp", {{"NewLevel", 5}}, "LevelUp", R"({"NewLevel":5})", {{"NewLevel", "5"}}},
        {"  Login \t", {{"Email", "a@b.c"}}, "Login", R"({"Email":"a@b.c"})", {{"Email", "a@b.c"}}},
        {"Pack", {{"Quantity", 2}, {"Timer", nullptr}, {"Featured", true}, {"Price", 1.5}}, "Pack",
         R"({"Quantity":2,"Timer":null,"Featured":true,"Price":1.5})",
         {{"Quantity", "2"}, {"Timer", ""}, {"Featured", "true"}, {"Price", "1.5"}}},
        {"SignUp", nullptr, "SignUp", "{}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded events add up over the cases, so the loop checks for exactly one more and
        // looks at the last.
        const std::size_t before = analytics->Events().size();
        AnalyticsManager::FireAnalyticsEvent(c.name, c.parameters);
        const auto events = Calls(Kind::Event);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().name, c.engagementName);
        EXPECT_EQ(events.back().json, c.engagementJson);
        ASSERT_EQ(analytics->Events().size(), before + 1);
        EXPECT_EQ(analytics->Events().back().name, c.name);  // not trimmed
        EXPECT_EQ(analytics->Events().back().parameters, c.analyticsTexts);
    }
}

TEST_F(AnalyticsTest, PagesActivitiesAndPushPayloadsGoToTheEngagementServiceOnly) {
    // The second argument travels as SubCollectionName. When it is empty, as for HOME, the key is
    // left out and the page carries "{}".
    AnalyticsManager::FirePage("SubCollections", "Rookies 2024");
    AnalyticsManager::FirePage("HOME", "");
    AnalyticsManager::FireActivity("Launch");
    AnalyticsManager::SendPushPayload(R"({"t":"store_coins"})");

    const auto pages = Calls(Kind::Page);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].name, "SubCollections");
    EXPECT_EQ(pages[0].json, R"({"SubCollectionName":"Rookies 2024"})");
    EXPECT_EQ(pages[1].json, "{}");
    EXPECT_EQ(Calls(Kind::Activity).at(0).name, "Launch");
    EXPECT_EQ(Calls(Kind::PushPayload).at(0).json, R"({"t":"store_coins"})");
    EXPECT_TRUE(analytics->Events().empty());
}

// The numbers all differ, so two fields that get swapped on the way show up in a test. The status
// is sent under the key userType, and nick_name under userName.
UserDetailsResponseModel SampleUser() {
    UserDetailsResponseModel user;
    user.user_id = "u-17";
    user.email_id = "sam@example.com";
    user.last_name = "Sample";
    user.first_name = "Sam";
    user.nick_name = "samsam";
    user.fav_team = "Bears";
    user.score.level = 7;
    user.score.cards = 120;
    user.score.trades = 3;
    user.friends = 4;
    user.followers = 5;
    user.following = 6;
    user.score.coins = 900;
    user.status = "active";
    user.score.xp_points = 4500;
    user.team_id = "CHI";
    return user;
}

TEST_F(AnalyticsTest, UserInfoCarriesTheRecordInItsKeyOrder) {
    // notificationStatus does not come from the arguments but from this preference.
    engine::Preferences::Instance().SetInt("IsNotificationEnabled", 1);
    // The three flags stand for VIP, registered and logging out. The 11 and 12 come out as
    // ShowCaseCount and VaultCount.
    AnalyticsManager::FireUserInfo(SampleUser(), "push-token-1", true, true, false, 11, 12);
    const auto attributes = Calls(Kind::UserAttributes);
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_THAT(Keys(attributes[0].json),
                ::testing::ElementsAre("appuID", "email", "lastName", "firstName", "userName", "token", "favoriteTeam",
                                     "level", "cardsCount", "tradesCount", "friendsCount", "followersCount",
                                     "followingCount", "coins", "userType", "isVip", "currentXp", "teamId",
                                     "isGuestUser", "app_version", "ShowCaseCount", "VaultCount",
                                     "notificationStatus"));
    // The order has been checked above, so plain json will do for looking up single values.
    const auto json = nlohmann::json::parse(attributes[0].json);
    EXPECT_EQ(json["appuID"], "u-17");
    EXPECT_EQ(json["userName"], "samsam");
    EXPECT_EQ(json["token"], "push-token-1");
    EXPECT_EQ(json["level"], 7);
    EXPECT_EQ(json["cardsCount"], 120);
    EXPECT_EQ(json["coins"], 900);
    EXPECT_EQ(json["userType"], "active");
    EXPECT_EQ(json["isVip"], "YES");
    EXPECT_EQ(json["currentXp"], 4500);
    EXPECT_EQ(json["isGuestUser"], "NO");
    EXPECT_EQ(json["app_version"], engine::DeviceInfo::AppVersion());
    EXPECT_EQ(json["ShowCaseCount"], 11);
    EXPECT_EQ(json["VaultCount"], 12);
    EXPECT_EQ(json["notificationStatus"], true);
}

// The user id is sent only for a registered user who is not logging out. isGuestUser follows the
// registration alone, so a log-out sends an empty appuID together with "NO".
TEST_F(AnalyticsTest, GuestsAndLogOutsSendNoUserId) {
    struct Case {
        const char* name;
        bool isRegistered;
        bool isLogout;
        const char* appuID;
        const char* isGuestUser;
    };
    for (const Case& c : {Case{"registered", true, false, "u-17", "NO"}, Case{"guest", false, false, "", "YES"},
                          Case{"log-out", true, true, "", "NO"}}) {
        SCOPED_TRACE(c.name);
        // The counts may be left out with nullopt and are then sent as 0, not dropped from the
        // attributes.
        AnalyticsManager::FireUserInfo(SampleUser(), "", false, c.isRegistered, c.isLogout, std::nullopt, std::nullopt);
        // Each case adds one more call to the same recorder, so the newest is the one to read.
        const auto json = nlohmann::json::parse(Calls(Kind::UserAttributes).back().json);
        EXPECT_EQ(json["appuID"], c.appuID);
        EXPECT_EQ(json["isGuestUser"], c.isGuestUser);
        EXPECT_EQ(json["isVip"], "NO");
        EXPECT_EQ(json["ShowCaseCount"], 0);
        EXPECT_EQ(json["notificationStatus"], false);  // the preference is absent
    }
}

// Each call sends only its own group of attributes. The settings are passed as 1 and 0 but go out
// as true and false, while the chat answers go out as the text they came in.
TEST_F(AnalyticsTest, BattleSettingsAndChatAttributes) {
    AnalyticsManager::FireUserBattlePackInfo(3, 10, 4);
    AnalyticsManager::FireUserSettingsInfo(1, 0);
    AnalyticsManager::FireUserChatInfo("YES", "NO");
    const auto attributes = Calls(Kind::UserAttributes);
    ASSERT_EQ(attributes.size(), 3u);
    EXPECT_EQ(attributes[0].json, R"({"PackWar_Rank":3,"PackWar_BattlesWon":10,"PackWar_BattlesLost":4})");
    EXPECT_EQ(attributes[1].json, R"({"notificationStatus":true,"soundStatus":false})");
    EXPECT_EQ(attributes[2].json, R"({"participationInForumchat":"YES","participationInPrivatechat":"NO"})");
}

TEST_F(AnalyticsTest, StartingOpensBothServicesWithTheKeyAndNeverTracesIt) {
    const std::string traceFile = folder.File("trace.jsonl");
    ASSERT_TRUE(engine::Trace::Open(traceFile));
    // The world is made before the start, which leaves an EngagementCallback object to be found in
    // it further down.
    engine::World world;
    // The key is static and would outlast this test, so it is cleared once the start has used it.
    AnalyticsManager::ANALYTICS_API_KEY = "QWERTYUIOP1234567890";
    AnalyticsManager::StartAnalyticsManager();
    AnalyticsManager::FireAnalyticsEvent("Login", {{"Source", "Email"}});
    // The trace is closed before it is read back, so that what was written is in the file.
    engine::Trace::Close();
    AnalyticsManager::ANALYTICS_API_KEY.clear();

    EXPECT_EQ(analytics->SessionsStarted(), 1);
    EXPECT_TRUE(analytics->HasApiKey());
    EXPECT_TRUE(analytics->LastOptions().crashReporting);
    EXPECT_FALSE(analytics->LastOptions().logging);
    EXPECT_FALSE(analytics->LastOptions().messaging);
    EXPECT_TRUE(engagement->IsStarted());
    EXPECT_NE(engine::GameObject::FindObjectOfType<EngagementCallback>(), nullptr);
    const std::string trace = engine::testing::ScratchFolder::Read(traceFile);
    // Finding the Login event first shows that the trace was recording. Without this, the check
    // that the key is absent would also pass on an empty file.
    EXPECT_NE(trace.find(R"("event":"Login")"), std::string::npos);
    EXPECT_EQ(trace.find("QWERTYUIOP"), std::string::npos);

    // A second start keeps the one callback object.
    AnalyticsManager::StartAnalyticsManager();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<EngagementCallback>().size(), 1u);
}

}  // namespace
}  // namespace game
