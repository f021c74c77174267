/*
 * Runs the login scene's landing view from stored token to next screen, with scripted replies in
 * place of a server. The tests cover routing by user record and token, creating a guest account, a
 * refused guest log-in and the timing of the banner carousel. Tokens and banner files must be in
 * place before the login scene opens, and later steps are made by advancing frames and looking
 * objects up by path. Request counts show whether the app used the stored token or asked for a new
 * one.
 */
#include "tests/signin/SignInFixture.h"

#include "src/signin/launch/LaunchScreenPageScroll.h"
#include "src/core/services/Spinner.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace game::testing {
namespace {

using engine::HttpMethod;

// Builds a token that differs between cases just in the fields that steer the routing; the token
// text stays the same.
TokenModel Token(bool isLoggedIn, std::string guestId = "", bool isGuestGameSession = false) {
    TokenModel token;
    token.token = "stored-token";
    token.isLoggedIn = isLoggedIn;
    token.guestId = std::move(guestId);
    token.isGuestGameSession = isGuestGameSession;
    return token;
}

// One row pairs the server's user record with the stored token, since the route depends on both.
// The nick name without a team leads to the selection panel, and adding a team leads to the log-in
// panel.
struct RouteCase {
    const char* name;
    std::string user;
    TokenModel token;
    const char* opens;  // the object the route shows
};

TEST_F(SignInTest, AStoredTokenRefreshesTheUserAndRoutesByTheRecord) {
    const RouteCase cases[] = {
        {"new user, logged out", R"({"on_boarding_v2":0})", Token(false), "MainCanvas/SelectionPanel"},
        {"nick name, no team", R"({"on_boarding_v2":1,"nick_name":"Nick"})", Token(true), "MainCanvas/SelectionPanel"},
        {"nick name and team", R"({"on_boarding_v2":1,"nick_name":"Nick","fav_team":"GB"})", Token(true),
         "MainCanvas/LaunchScreen/LoginPanel"},
        {"guest upgrade", R"({"on_boarding_v2":1,"nick_name":"Nick","source":"Guest"})", Token(true, "g-1", true),
         "MainCanvas/LaunchScreen/SignUpMainPanel"},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The token and the reply are put in place before the scene opens, because opening it is
        // what fetches the user and picks the route.
        StoreToken(c.token);
        Reply(HttpMethod::Get, USER_URL, Envelope(c.user));
        // The first row starts the hub. Later rows reuse it and go by way of the home scene, so
        // that the login scene is entered again and routes afresh.
        if (hub->IsInitialised()) {
            scenes().SwitchScene(SceneType::HomeScene);
            ASSERT_TRUE(harness.StepUntil([this] { return !scenes().Data; }, 10));
            scenes().SwitchScene(SceneType::LoginScene);
            ASSERT_TRUE(harness.StepUntil([this] { return !scenes().Data; }, 10));
        } else {
            ASSERT_TRUE(OpenLoginScene());
        }
        EXPECT_NE(harness.TryFind(c.opens), nullptr);
        EXPECT_TRUE(RequestsTo(LOGIN_URL).empty());  // the stored token is kept
        EXPECT_FALSE(Spinner::Current().IsRunning());
    }
}

TEST_F(SignInTest, ANewUserGetsAFreshGuestAccountStoredAsTokenAndLinkToken) {
    Reply(HttpMethod::Post, LOGIN_URL, Envelope(R"({"token":"guest-token","refreshToken":"r"})"));
    ASSERT_TRUE(OpenLoginScene());
    ASSERT_NE(harness.TryFind("MainCanvas/LaunchScreen/LaunchScreenPanel"), nullptr);
    // Fetched while the landing view is on screen. The pointer is used again further down, after
    // the view has been put away, to call the button's action directly.
    auto* landing = engine::GameObject::FindObjectOfType<LaunchScreen>(true);
    ASSERT_TRUE(harness.Tap("NEW USER"));
    harness.StepFrames(3);

    ASSERT_EQ(RequestsTo(LOGIN_URL).size(), 1u);
    // Of the reply just the token text ends up in the stored record; the guest id is made by the
    // app and sent in this request, so it has to be read from here to compare with what was
    // stored.
    const auto body = nlohmann::json::parse(Text(RequestsTo(LOGIN_URL)[0]));
    EXPECT_EQ(body["loginType"], "guest");
    const std::string guestId = body["guestId"];
    EXPECT_EQ(guestId.size(), 36u);
    const auto token = TryParseRecord<TokenModel>(FileEncryptor::Read(Config().TokenPath()));
    ASSERT_TRUE(token);
    EXPECT_EQ(token->token, "guest-token");
    EXPECT_TRUE(token->isLoggedIn);
    EXPECT_EQ(token->guestId, guestId);
    EXPECT_EQ(token->eLoginType, ELoginType::Guest);
    EXPECT_FALSE(token->isSignedUp || token->isGuestGameSession);
    // Both files are read back through the encryptor, so the comparison is between decrypted
    // texts: the link token starts as an exact copy of the token.
    EXPECT_EQ(FileEncryptor::Read(Config().LinkTokenPath()), FileEncryptor::Read(Config().TokenPath()));
    EXPECT_NE(harness.TryFind("MainCanvas/SelectionPanel"), nullptr);
    EXPECT_EQ(harness.TryFind("MainCanvas/LaunchScreen"), nullptr);  // the landing view is put away
    EXPECT_FALSE(Spinner::Current().IsRunning());

    // Kept without deleteTokenData; the log-in panel's new user drops it for a new account.
    landing->NewUserButtonAction(false);
    harness.StepFrames(3);
    // Still one request: with a token stored and no order to delete it, the button goes on with
    // the existing account.
    EXPECT_EQ(RequestsTo(LOGIN_URL).size(), 1u);
    landing->NewUserButtonAction(true);
    harness.StepFrames(3);
    ASSERT_EQ(RequestsTo(LOGIN_URL).size(), 2u);
    // A different id shows that the old account was dropped rather than logged in again.
    EXPECT_NE(nlohmann::json::parse(Text(RequestsTo(LOGIN_URL)[1]))["guestId"], guestId);
}

TEST_F(SignInTest, AFailedGuestLogInStoresNothingAndRemovesTheSpinner) {
    // The refusal is in the envelope's own status field, with null in place of the token data.
    Reply(HttpMethod::Post, LOGIN_URL, Envelope("null", 500));
    ASSERT_TRUE(OpenLoginScene());
    ASSERT_TRUE(harness.Tap("NEW USER"));
    harness.StepFrames(3);
    // The encryptor writes to a path derived from the configured one, so that derived path is the
    // one to test for.
    EXPECT_FALSE(std::filesystem::exists(FileEncryptor::EncryptedPath(Config().TokenPath())));
    EXPECT_FALSE(Spinner::Current().IsRunning());
    // The selection panel opens even though the log-in failed; what the failure prevents is the
    // stored token.
    EXPECT_NE(harness.TryFind("MainCanvas/SelectionPanel"), nullptr);
}

TEST_F(SignInTest, TheCarouselWalksItsBannersBackAndForth) {
    const std::string folderPath = Config().LaunchBannersCachePath();
    std::filesystem::create_directories(folderPath);
    // The number of files decides the number of pages, so three files that cannot be decoded still
    // give three dots and three banners.
    for (int i = 0; i < 3; ++i) std::ofstream(folderPath + "/" + std::to_string(i)) << "not an image";
    ASSERT_TRUE(OpenLoginScene());
    auto* scroll = engine::GameObject::FindObjectOfType<LaunchScreenPageScroll>(true);
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->pageDots.size(), 3u);
    auto* strip = harness.TryFind("MainCanvas/LaunchScreen/Carousel/Banners");
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->childCount(), 3);
    // Pages lie 1536 units apart in the strip, so the third starts at 2 * 1536 = 3072.
    EXPECT_EQ(strip->GetChild(2).transform().anchoredPosition().x, 3072);
    // A banner page fills the canvas's width, whole: not cut at its sides.
    const engine::Rect first = strip->GetChild(0).transform().WorldRect();
    EXPECT_NEAR(first.x, 0, 0.5);
    EXPECT_NEAR(first.width, 1080, 0.5);
    // The 1536 by 1100 page is scaled to the canvas width of 1080, a factor of about 0.703, which
    // makes it about 773 high.
    EXPECT_NEAR(first.height, 1100 * 1080 / 1536.0, 0.5);

    // Each step finds the strip arrived at the page before it: the slide takes under 2 s.
    std::vector<int> pages;
    std::vector<double> times;
    int shown = scroll->currentPage;
    // Stops after seven page changes, enough for a full walk there and back and the start of the
    // next. The frame limit keeps a stuck carousel from hanging the test.
    for (int frame = 0; frame < 60 * 40 && pages.size() < 7; ++frame) {
        // Read before the frame is stepped, since the frame that changes the page may already
        // start the next slide. When page 1 gives way to page 2, for instance, the strip must have
        // been resting at exactly -1536.
        const float before = strip->transform().anchoredPosition().x;
        harness.StepFrames(1);
        if (scroll->currentPage == shown) continue;
        EXPECT_EQ(before, -1536.0f * static_cast<float>(shown));
        shown = scroll->currentPage;
        pages.push_back(shown);
        times.push_back(harness.Now());
    }
    ASSERT_EQ(pages, (std::vector<int>{1, 2, 1, 0, 1, 2, 1}));
    EXPECT_NEAR(times[1] - times[0], 3.0, 0.05);
    EXPECT_NEAR(times[4] - times[3], 6.0, 0.05);  // page 0 holds for two steps at the turn
}

}  // namespace
}  // namespace game::testing
