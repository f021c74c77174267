/*
 * Drives the log-in panel the way a player would: a test opens it, scripts the HTTP replies, types
 * into fields by scene path, taps a label and steps frames. It then compares the requests sent,
 * the stored token, the alert and the panel's own state with what is expected. Replies are
 * scripted before the tap that sends the request, and frames must be stepped after it for the
 * answer to arrive. Two plain tests need no scene and call the e-mail rule and the keyboard lift
 * directly.
 */
#include "signinflow/SignInPanelFixture.h"

#include "src/signin/login/LoginScreenKeyboard.h"
#include "src/core/services/Spinner.h"

#include "engine/ui/Keyboard.h"

namespace game::testing {
namespace {

using engine::HttpMethod;

// Scene paths from the panel's root, so renaming or moving an object in the panel's template
// breaks these lookups.
const std::string EMAIL = std::string(LOGIN) + "/Form/EmailInputField";
const std::string PASSWORD = std::string(LOGIN) + "/Form/PasswordInputField";
const std::string NICK = std::string(LOGIN) + "/NickNamePanel/NickNameInputField";

TEST(LoginScreenEmailRule, MatchesTheSystemsPattern) {
    struct Case {
        const char* email;
        bool valid;
    };
    const Case cases[] = {
        {"fan@huddle.com", true},
        {"first.last-name_1@mail.example.org", true},
        {"fan@[192.168.0.1]", true},  // a bracketed IPv4 domain
        {"fan@127.0.0.1", true},      // a numeric top-level part of 1 to 3 digits
        {"jos\xC3\xA9@caf\xC3\xA9.fr", true},  // \w is Unicode-aware
        {"fan@huddlecom", false},  // no dot after the @
        {"fan@huddle.footy", false},  // a top-level part of five letters
        {"fan@huddle.c", false},
        {"fan huddle@huddle.com", false},
        {"fan@@huddle.com", false},
        {"fan+one@huddle.com", false},  // no "+" before the @
        {"@huddle.com", false},
        {"", false},
    };
    // EXPECT lets the table run to its end after a mismatch, and the address printed with it tells
    // which row failed.
    for (const Case& c : cases) EXPECT_EQ(LoginScreen::IsValidEmail(c.email), c.valid) << c.email;
}

// Empty fields are checked before the address's shape, and the e-mail before the password. With
// both empty only the e-mail field is outlined, and a malformed address is reported only once both
// fields hold text.
TEST_F(SignInPanelTest, EmailLogInWarnsInOrderAndSendsNothingUntilTheFormPasses) {
    OpenLoginPanel();
    struct Case {
        const char* email;
        const char* password;
        const char* warning;
        const char* outlined;  // nullptr: no outline
    };
    // The last row warns without an outline; the forgot-password form does the reverse for the
    // same address, an outline and no warning text.
    const Case cases[] = {
        {"", "", "All fields are mandatory.", "email"},
        {"fan@huddle.com", "", "All fields are mandatory.", "password"},
        {"", "secret", "All fields are mandatory.", "email"},
        {"fan@huddlecom", "secret", "Please enter a valid email", nullptr},
    };
    for (const Case& c : cases) {
        Type(EMAIL, c.email);
        Type(PASSWORD, c.password);
        Tap("LOG IN");
        EXPECT_EQ(Warning(LOGIN), c.warning) << c.email << "/" << c.password;
        // The null test comes first because building a std::string from a null pointer is
        // undefined; a null row therefore expects false for both fields.
        EXPECT_EQ(Outlined(EMAIL), c.outlined && std::string(c.outlined) == "email") << c.email;
        EXPECT_EQ(Outlined(PASSWORD), c.outlined && std::string(c.outlined) == "password") << c.email;
        // Focusing a field takes its outline and the warning away again.
        Login()->emailInputField.SetOutline(false);
        // The rows share one panel, so both outlines are cleared here and one seen in the next row
        // cannot be left over from this one.
        Login()->passwordInputField.SetOutline(false);
    }
    // Checked once after the loop: none of the four taps may have reached the log-in address.
    EXPECT_TRUE(RequestsTo(PANEL_LOGIN_URL).empty());
}

TEST_F(SignInPanelTest, EmailLogInStoresTheTokenAndOpensHomeForAFinishedOnboarding) {
    OpenLoginPanel();
    Reply(HttpMethod::Post, PANEL_LOGIN_URL, LoginReply());
    auto details = engine::FakeReply::Text(User(R"("nick_name":"Fan","source":"Email","on_boarding_v2":1)"));
    // The details are held back for 30 polls, so the look after 10 frames falls while the fetch is
    // pending, and the 40 frames that follow outlast it.
    details.delayPolls = 30;
    http->Script(HttpMethod::Get, USER_DETAILS_URL, details);
    Type(EMAIL, "fan@huddle.com");
    Type(PASSWORD, "secret1");
    Tap("LOG IN");
    Frames(10);
    // A second tap cannot log in again while the details are on their way.
    EXPECT_FALSE(Login()->rt_LoginButton->interactable());
    Frames(40);

    const auto sent = RequestsTo(PANEL_LOGIN_URL);
    // ASSERT, because sent[0] is read next; a size of 1 also shows that the log-in went out only
    // once.
    ASSERT_EQ(sent.size(), 1u);
    // Compared as raw text, so the order of the keys counts as well as their values.
    EXPECT_EQ(BodyOf(sent[0]), R"({"loginType":"byUserName","username":"fan@huddle.com","password":"secret1"})");
    const TokenModel token = StoredToken();
    EXPECT_EQ(token.token, "new-token");
    EXPECT_TRUE(token.isLoggedIn);
    EXPECT_TRUE(token.isSignedUp);
    EXPECT_EQ(token.email, "fan@huddle.com");
    EXPECT_EQ(token.eLoginType, ELoginType::Email);
    EXPECT_EQ(CountRequests(USER_DETAILS_URL), 1);
    EXPECT_EQ(CurrentScene(), SceneType::HomeScene);
    ASSERT_NE(HeldUser(), nullptr);
    EXPECT_EQ(HeldUser()->nick_name, "Fan");
}

// The log-in itself succeeds here and only the second request fails, which is treated more harshly
// than a refused log-in: both fields are emptied and the player starts over.
TEST_F(SignInPanelTest, AFailedUserDetailsFetchEmptiesTheFormAndGivesTheButtonBack) {
    OpenLoginPanel();
    Reply(HttpMethod::Post, PANEL_LOGIN_URL, LoginReply());
    Reply(HttpMethod::Get, USER_DETAILS_URL, Refusal("Server busy", 500));
    Type(EMAIL, "fan@huddle.com");
    Type(PASSWORD, "secret1");
    Tap("LOG IN");
    Frames(10);

    ASSERT_TRUE(ShowingAlert());
    // The alert shows the server's message in capitals: "Server busy" becomes "SERVER BUSY".
    EXPECT_EQ(ShowingAlert()->text, "SERVER BUSY");
    // Reads the text drawn on screen; the "?" makes a missing text object fail the check instead
    // of passing as empty.
    EXPECT_EQ(harness.TextOf(EMAIL + "/Text").value_or("?"), "");
    EXPECT_EQ(Login()->passwordInputField.Text(), "");
    EXPECT_TRUE(Login()->rt_LoginButton->interactable());
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

// The first request is refused, so the typed text stays for another try, no token is written and
// the user details are never asked for.
TEST_F(SignInPanelTest, ARefusedLogInKeepsTheFormAndStopsTheSpinner) {
    OpenLoginPanel();
    Reply(HttpMethod::Post, PANEL_LOGIN_URL, Refusal("Wrong password"));
    Type(EMAIL, "fan@huddle.com");
    Type(PASSWORD, "secret1");
    Tap("LOG IN");
    Frames(10);

    ASSERT_TRUE(ShowingAlert());
    EXPECT_EQ(ShowingAlert()->title, "WARNING");
    EXPECT_EQ(Login()->emailInputField.Text(), "fan@huddle.com");
    EXPECT_EQ(Login()->passwordInputField.Text(), "secret1");
    EXPECT_FALSE(TokenFileExists());
    EXPECT_EQ(CountRequests(USER_DETAILS_URL), 0);
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

TEST_F(SignInPanelTest, ForgotPasswordOutlinesABadAddressAndReturnsToSignInOnSuccess) {
    OpenLoginPanel();
    Tap("FORGOT PASSWORD?");
    EXPECT_EQ(harness.TextOf(std::string(LOGIN) + "/TitleText"), "FORGOT PASSWORD");
    EXPECT_FALSE(harness.IsActive(PASSWORD));
    EXPECT_FALSE(harness.IsActive(std::string(LOGIN) + "/SocialMediaPanel"));

    Type(EMAIL, "fan@huddlecom");
    Tap("SEND");
    EXPECT_TRUE(Outlined(EMAIL));
    EXPECT_EQ(Warning(LOGIN), "");
    // The panel's start has already asked for teams and banners, so the test shows that those make
    // up the whole request list: the bad address sent nothing.
    EXPECT_TRUE(http->Requests().size() == RequestsTo(TEAMS_URL).size() + RequestsTo(BANNERS_URL).size());

    // The address travels in the query with its "@" written as %40 and its hyphen unchanged, and
    // the reply is scripted for exactly that spelling.
    Reply(HttpMethod::Get, "http://test/login/forgot-pwd?q=fan-one%40huddle.com", Envelope(R"("sent")"));
    Type(EMAIL, "fan-one@huddle.com");
    Tap("SEND");
    Frames(10);
    ASSERT_TRUE(ShowingAlert());
    EXPECT_EQ(ShowingAlert()->title, "SUCCESS");
    EXPECT_EQ(harness.TextOf(std::string(LOGIN) + "/TitleText"), "SIGN IN");
    EXPECT_TRUE(harness.IsActive(PASSWORD));
    EXPECT_NE(harness.FindTarget("LOG IN"), nullptr);
}

// One button does two jobs: in forgot-password mode it goes back to the sign-in form, and from
// there it removes the panel and shows the landing view.
TEST_F(SignInPanelTest, CancelLeavesForgotPasswordFirstThenClosesThePanel) {
    OpenLoginPanel();
    Tap("FORGOT PASSWORD?");
    Tap(std::string(LOGIN) + "/Form/CancelButton");
    EXPECT_EQ(harness.TextOf(std::string(LOGIN) + "/TitleText"), "SIGN IN");
    ASSERT_NE(Login(), nullptr);

    Tap(std::string(LOGIN) + "/Form/CancelButton");
    EXPECT_EQ(harness.TryFind(LOGIN), nullptr);
    EXPECT_TRUE(harness.IsActive(LANDING_PANEL));
}

TEST_F(SignInPanelTest, EditingAFieldLiftsThePanelAboveTheKeyboard) {
    OpenLoginPanel();
    const engine::Rect keyboard{0, 0, 1080, 1300};
    // The keyboard is scripted before the tap, so it is already there when the field takes the
    // focus.
    engine::Keyboard::SetScripted(true, keyboard);
    ASSERT_TRUE(harness.Tap(EMAIL));
    // Half a second is stepped because the position is read only after the panel has had time to
    // move.
    harness.StepSeconds(0.5);

    // The e-mail field (110 high, centred 300 above the middle of the 1920-high screen) ends
    // 715 from the top, leaving 1205 under it; a 1300-high keyboard covers 95 more, and the
    // screen-high panel rises by that much.
    auto& panel = harness.TryFind(LOGIN)->transform();
    EXPECT_NEAR(panel.anchoredPosition().y, 95, 0.5f);

    // Once the edit ends and the keyboard goes, the panel comes down again.
    harness.TryFind(EMAIL)->GetComponent<engine::InputField>()->DeactivateInputField();
    // Time for the way down, before the position is compared with 0.
    harness.StepSeconds(0.5);
    EXPECT_FALSE(engine::Keyboard::visible());
    EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 0);
    // The scripted keyboard is static state that outlives this test, so it is switched off for the
    // tests that follow.
    engine::Keyboard::SetScripted(false);
}

TEST(LoginScreenKeyboardLift, LiftsByTheKeyboardsShareOverTheSpaceUnderTheField) {
    // A field whose bottom is 600 px from the top of a 2000 px screen leaves 70 % under it.
    const engine::Rect field{0, 500, 100, 100};
    // A keyboard that fits under the field gives 0, not the negative share 50 - 70 = -20 %.
    EXPECT_FLOAT_EQ(LoginScreenKeyboard::LiftFor(2000, field, 1000, 2000), 0);   // 50 % keyboard
    EXPECT_FLOAT_EQ(LoginScreenKeyboard::LiftFor(2000, field, 1600, 2000), 200);  // 80 %: 10 % of the panel
}

}  // namespace
}  // namespace game::testing
