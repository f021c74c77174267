/*
 * Tests sign-up at two levels: the password rule by direct calls, and the panel by typing and
 * tapping as a user would. The panel tests cover the order of the checks, the registration
 * request, and the ways out of the panel: success, refusal, switching to log-in and cancelling.
 * Tokens are stored before the panel opens and replies are queued before the tap that sends the
 * request. The results are then read from alerts, token files, recorded requests and engagement
 * events.
 */
#include "src/core/services/Spinner.h"
#include "signin/SignInPanelFixture.h"

namespace game::testing {
namespace {

using engine::HttpMethod;

// The paths below are built from FORM when the program starts, in the order written, so FORM has
// to stay above them.
const std::string FORM = std::string(SIGN_UP) + "/Form";
const std::string FIRST = FORM + "/FirstNameInputField";
const std::string LAST = FORM + "/LastNameInputField";
const std::string SIGN_UP_SCREEN_EMAIL = FORM + "/EmailInputField";
const std::string SIGN_UP_SCREEN_PASSWORD = FORM + "/PasswordInputField";
const std::string CONFIRM = FORM + "/ConfirmPasswordInputField";
const std::string SIGN_UP_SCREEN_NICK = std::string(SIGN_UP) + "/NickNamePanel/NickNameInputField";
constexpr char RULE[] = "Password should have 5 to 20 characters & no space allowed";

TEST(SignUpPasswordRule, AcceptsFiveToTwentyCharactersOfTheAllowedSet) {
    struct Case {
        std::string password;
        bool valid;
        const char* message;
    };
    // The literal with the pound sign is split before "cd" because a hex escape swallows the hex
    // digits that follow it, and c and d are both hex digits. The allowed set has 23 characters,
    // over the limit of 20, so the last two rows cover it in halves of 18 and 9 characters, padded
    // with a letter or digit.
    const Case cases[] = {
        {"", false, "Password should not be empty"},
        {"abcd", false, RULE},
        {"abcde", true, ""},
        {std::string(20, 'a'), true, ""},
        {std::string(21, 'a'), false, RULE},
        {"abc de", false, RULE},
        {"abc,de", false, RULE},
        {"abc<de", false, RULE},
        {"ab\xC2\xA3" "cd", true, ""},  // '£' counts as one character
        {"[]/!$%^&*()-_+{};:'@#.?", false, RULE},  // the whole set, but 23 characters
        {"A1[]/!$%^&*()-_+{}", true, ""},
        {";:'\xC2\xA3@#.?z", true, ""},
    };
    for (const Case& c : cases) {
        // Starts with a leftover text so that the valid rows prove the message is cleared, not
        // merely left alone.
        std::string message = "stale";
        EXPECT_EQ(SignUpScreen::ValidatePassword(c.password, message), c.valid) << c.password;
        EXPECT_EQ(message, c.message) << c.password;
    }
}

// The rows follow the order of the checks: e-mail, password, confirmation, then names. Each row
// passes the checks before the one it is about, and several also fail later ones. The all-empty
// row, for instance, breaks every check yet reports the e-mail.
TEST_F(SignInPanelTest, RegistrationWarnsByTheFirstFailingCheckAndOutlinesItsField) {
    OpenSignUpPanel();
    struct Case {
        const char* first;
        const char* last;
        const char* email;
        std::string password;
        const char* confirmation;
        const char* warning;
        std::string outlined;
    };
    const Case cases[] = {
        // The e-mail comes before the names.
        {"", "", "fan@huddlecom", "secret", "secret", "Please enter a valid email", SIGN_UP_SCREEN_EMAIL},
        {"", "", "", "", "", "Please enter a valid email", SIGN_UP_SCREEN_EMAIL},
        {"", "", "fan@huddle.com", "abcd", "abcd", RULE, SIGN_UP_SCREEN_PASSWORD},
        {"", "", "fan@huddle.com", std::string(21, 'a'), "", RULE, SIGN_UP_SCREEN_PASSWORD},
        {"", "", "fan@huddle.com", "abc def", "", RULE, SIGN_UP_SCREEN_PASSWORD},
        {"", "", "fan@huddle.com", "abc,def", "", RULE, SIGN_UP_SCREEN_PASSWORD},
        {"", "", "fan@huddle.com", "", "", "Password should not be empty", SIGN_UP_SCREEN_PASSWORD},
        {"", "", "fan@huddle.com", "secret", "", "Please confirm password", CONFIRM},
        {"", "", "fan@huddle.com", "secret", "secreT", "Password doesn't match with confirm password", CONFIRM},
        // The names are reported last, the first empty one outlined.
        {"", "", "fan@huddle.com", "secret", "secret", "All fields are manadatory", FIRST},
        {"Sam", "", "fan@huddle.com", "secret", "secret", "All fields are manadatory", LAST},
    };
    for (const Case& c : cases) {
        // The rows share one panel, so an outline left by an earlier row would let a later row
        // pass without its field being marked. Clearing them first makes each check count.
        for (auto* field : {&SignUp()->firstNameInputField, &SignUp()->lastNameInputField, &SignUp()->emailInputField,
                            &SignUp()->passwordInputField, &SignUp()->confirmPasswordInputField})
            field->SetOutline(false);
        Type(FIRST, c.first);
        Type(LAST, c.last);
        Type(SIGN_UP_SCREEN_EMAIL, c.email);
        Type(SIGN_UP_SCREEN_PASSWORD, c.password);
        Type(CONFIRM, c.confirmation);
        Tap("SIGN UP");
        EXPECT_EQ(Warning(SIGN_UP), c.warning) << c.email << " / " << c.password;
        EXPECT_TRUE(Outlined(c.outlined)) << c.warning << ": " << c.outlined;
    }
    // None of the rows may get as far as sending a registration.
    EXPECT_TRUE(RequestsTo(REGISTER_URL).empty());
}

// SIGN UP is not tapped here; the warnings come from finishing the input in a field. "fan@huddle"
// fails because its domain has no dot.
TEST_F(SignInPanelTest, LeavingAFieldFlagsABadEmailOrPasswordAtOnce) {
    OpenSignUpPanel();
    Type(SIGN_UP_SCREEN_EMAIL, "fan@huddle");
    EXPECT_EQ(Warning(SIGN_UP), "Please enter a valid email");
    EXPECT_TRUE(Outlined(SIGN_UP_SCREEN_EMAIL));

    // The e-mail is put right first, so the warning that follows can be put down to the
    // three-character password.
    Type(SIGN_UP_SCREEN_EMAIL, "fan@huddle.com");
    Type(SIGN_UP_SCREEN_PASSWORD, "abc");
    EXPECT_EQ(Warning(SIGN_UP), RULE);
    EXPECT_TRUE(Outlined(SIGN_UP_SCREEN_PASSWORD));

    // Focus on the confirmation tests the password as well.
    Type(SIGN_UP_SCREEN_PASSWORD, "secret");
    // "secret" has six characters and passes, so the earlier password warning must be gone once
    // the focus moves on.
    ASSERT_TRUE(harness.Tap(CONFIRM));
    Frames(2);
    EXPECT_EQ(Warning(SIGN_UP), "");
}

TEST_F(SignInPanelTest, RegistrationSendsTheFormWithTheGuestIdAndHandsOverToLogIn) {
    // Both files start with the same guest, so the checks below can show that registering removes
    // the token but keeps the link token.
    StoreToken(LoggedIn("guest-1"));
    StoreLinkToken(LoggedIn("guest-1"));
    OpenSignUpPanel();
    // The payload is a bare JSON string, so its quotes belong to the raw literal. The reply is set
    // before the tap so that it is ready when the request goes out.
    Reply(HttpMethod::Post, REGISTER_URL, Envelope(R"("registered")"));
    Type(FIRST, "Sam");
    Type(LAST, "Lee");
    Type(SIGN_UP_SCREEN_EMAIL, "sam@huddle.com");
    Type(SIGN_UP_SCREEN_PASSWORD, "secret1");
    Type(CONFIRM, "secret1");
    Tap("SIGN UP");
    Frames(10);

    const auto sent = RequestsTo(REGISTER_URL);
    ASSERT_EQ(sent.size(), 1u);
    // Compared as text, so key order counts, as do the empty address fields and zip being the
    // number 0. The guest id comes from the stored token, and the confirmation is not sent.
    EXPECT_EQ(BodyOf(sent[0]),
              R"({"firstName":"Sam","secondName":"Lee","phone":"","email":"sam@huddle.com","password":"secret1",)"
              R"("address1":"","address2":"","city":"","state":"","country":"","zip":0,"guestId":"guest-1"})");
    ASSERT_TRUE(ShowingAlert());
    EXPECT_EQ(ShowingAlert()->title, "SUCCESS");
    EXPECT_EQ(SignUp(), nullptr);
    EXPECT_NE(Login(), nullptr);
    // The link token outlasts registration, unlike in the existing-user route below, where both
    // files go.
    EXPECT_FALSE(TokenFileExists());
    EXPECT_TRUE(LinkTokenFileExists());
    // Other events may be recorded as well, so they are filtered by name before counting. The
    // parsed objects are compared, which makes the key order irrelevant here.
    std::vector<nlohmann::json> signUps;
    for (const auto& call : engagement->CallsOf(engine::StandInEngagement::CallKind::Event))
        if (call.name == "SignUp") signUps.push_back(nlohmann::json::parse(call.json, nullptr, false));
    ASSERT_EQ(signUps.size(), 1u);
    EXPECT_EQ(signUps[0], nlohmann::json::parse(R"({"SignUpThrough":"Email","Email":"sam@huddle.com","Status":"Success"})"));
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

// The server's message reaches the alert in capitals: "Email already exists" becomes "EMAIL
// ALREADY EXISTS". The panel must stay open with its text, so the user can correct the address
// without starting again.
TEST_F(SignInPanelTest, ARefusedRegistrationKeepsThePanelAndWhatWasTyped) {
    OpenSignUpPanel();
    Reply(HttpMethod::Post, REGISTER_URL, Refusal("Email already exists"));
    Type(FIRST, "Sam");
    Type(LAST, "Lee");
    Type(SIGN_UP_SCREEN_EMAIL, "sam@huddle.com");
    Type(SIGN_UP_SCREEN_PASSWORD, "secret1");
    Type(CONFIRM, "secret1");
    Tap("SIGN UP");
    Frames(10);

    ASSERT_TRUE(ShowingAlert());
    EXPECT_EQ(ShowingAlert()->text, "EMAIL ALREADY EXISTS");
    // Fatal on failure, because the next line dereferences the panel.
    ASSERT_NE(SignUp(), nullptr);
    EXPECT_EQ(SignUp()->emailInputField.Text(), "sam@huddle.com");
    EXPECT_EQ(Login(), nullptr);
    EXPECT_FALSE(Spinner::Current().IsRunning());
}

// Choosing to log in gives up the guest for good, so the link token is removed together with the
// token.
TEST_F(SignInPanelTest, ExistingUserDropsTheGuestIdentityAndOpensLogIn) {
    StoreToken(LoggedIn("guest-1"));
    StoreLinkToken(LoggedIn("guest-1"));
    OpenSignUpPanel();
    Tap("EXISTING USER? LOG IN");
    EXPECT_FALSE(TokenFileExists());
    EXPECT_FALSE(LinkTokenFileExists());
    EXPECT_EQ(SignUp(), nullptr);
    EXPECT_NE(Login(), nullptr);
}

// The cancel button is tapped twice to try both answers: CANCEL closes the alert and keeps the
// panel, OK asks for the home scene.
TEST_F(SignInPanelTest, CancelAsksFirstAndOkReturnsHomeAsAGuest) {
    OpenSignUpPanel();
    Tap(FORM + "/CancelButton");
    ASSERT_TRUE(ShowingAlert());
    EXPECT_EQ(ShowingAlert()->title, "SIGN UP");
    EXPECT_EQ(ShowingAlert()->buttons, (std::vector<std::string>{"CANCEL", "OK"}));
    Tap("CANCEL");
    EXPECT_FALSE(ShowingAlert());
    EXPECT_NE(SignUp(), nullptr);

    Tap(FORM + "/CancelButton");
    Tap("OK");
    // Checks the scene that was asked for, without waiting for it to load.
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
}

}  // namespace
}  // namespace game::testing
