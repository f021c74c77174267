/*
 * Covers the step that asks for a nick name and an avatar after a log-in or sign-up. Tests script
 * the log-in, user-record and form replies, then reach the step by an e-mail log-in, by raising a
 * social event with a profile, or by starting the login scene with a stored token. They fill the
 * step, save it, and compare the attributes sent and the scene asked for next. The avatar picker
 * saves a form of its own to the same address, so after a guest's avatar choice the step's form is
 * the second PUT.
 */
#include "signinflow/SignInPanelFixture.h"

#include "src/signin/selection/SelectionPanel.h"
#include "src/core/services/Spinner.h"

#include "engine/device/Preferences.h"

#include <optional>

namespace game::testing {
namespace {

using engine::HttpMethod;

const std::string LOGIN_EMAIL = std::string(LOGIN) + "/Form/EmailInputField";
const std::string LOGIN_PASSWORD = std::string(LOGIN) + "/Form/PasswordInputField";
const std::string LOGIN_NICK = std::string(LOGIN) + "/NickNamePanel";
const std::string SIGN_UP_NICK = std::string(SIGN_UP) + "/NickNamePanel";
// The record's members without outer braces, as User() takes them. It already has a nick name, yet
// a log-in that fetches it still lands on the step. The onboarding values and the score must come
// back unchanged in the form of an upgraded guest.
constexpr char GUEST_RECORD[] =
    R"("nick_name":"Guest12","source":"Guest","on_boarding_v2":1,"on_boarding_step_count_v2":4,"score":{"coins":250})";

class NickNameStepTest : public SignInPanelTest {
protected:
    // Logs in with e-mail as a guest whose record asks for the nick-name step.
    void LogInAsGuestUpgrade() {
        OpenLoginPanel();
        // The first and last name come from the log-in reply; the record has neither, and the
        // step's form must carry them.
        Reply(HttpMethod::Post, PANEL_LOGIN_URL, Envelope(R"({"token":"new-token","firstName":"Sam","lastName":"Lee"})"));
        Reply(HttpMethod::Get, USER_DETAILS_URL, User(GUEST_RECORD));
        // This one reply serves both PUTs, the picker's and the step's.
        Reply(HttpMethod::Put, PANEL_USER_FORM_URL, Envelope("{}"));
        Type(LOGIN_EMAIL, "sam@huddle.com");
        Type(LOGIN_PASSWORD, "secret1");
        Tap("LOG IN");
        Frames(10);
        // A failed ASSERT leaves only this helper, not the test that called it; it also needs a
        // function returning void, which is why the helper returns nothing.
        ASSERT_TRUE(harness.IsActive(LOGIN_NICK));
        ASSERT_FALSE(harness.IsActive(std::string(LOGIN) + "/Form"));
    }
    // Opens the avatar picker from the step's avatar button, picks the avatar and saves.
    void ChooseAvatar(const std::string& panel, const std::string& name) {
        // Stored before the picker opens, so the list can offer the picture without an archive
        // being fetched.
        StoreAvatar(name);
        Tap(panel + "/NickNamePanel/ProfileImageButton");
        // The log-in and sign-up panels use the same child names, so the root path passed in is
        // all that differs.
        const std::string picker = panel + "/ProfilePicView/Panel";
        Tap(picker + "/List/Viewport/Content/" + name);
        Tap(picker + "/SaveButton");
        // Saving must also close the picker, or it would still lie over the step when the next tap
        // comes.
        ASSERT_EQ(harness.TryFind(panel + "/ProfilePicView"), nullptr);
    }
    // Completes the e-mail step with an avatar and a nick name; the step's form as sent.
    nlohmann::ordered_json SendEmailStep() {
        // The order matters: the step must be up before its avatar button can be tapped, and an
        // avatar must be chosen before the save can pass.
        LogInAsGuestUpgrade();
        ChooseAvatar(LOGIN, "a1.png");
        Type(LOGIN_NICK + "/NickNameInputField", "Sammy");
        Tap(LOGIN_NICK + "/SaveButton");
        Frames(10);
        const auto forms = FormsSent(HttpMethod::Put);
        // EXPECT instead of ASSERT, since this function returns a value; the check below then
        // leaves with a null json before forms[1] is read out of range.
        EXPECT_EQ(forms.size(), 2u);
        if (forms.size() != 2) return nullptr;
        // The picker stores the choice on the record first.
        EXPECT_EQ(forms[0], nlohmann::ordered_json::parse(R"({"profile_picture":"a1.png","source":"Guest"})"));
        // The picture is not repeated in this form, because the picker's own form has already sent
        // it.
        const auto& form = forms[1];
        EXPECT_EQ(form["nick_name"], "Sammy");
        EXPECT_EQ(form["first_name"], "Sam");
        EXPECT_EQ(form["last_name"], "Lee");
        EXPECT_EQ(form["email_id"], "sam@huddle.com");
        // The source turns from "Guest" to "Email", while the onboarding values and the score
        // below are the record's own: 1, 4 and 250 coins.
        EXPECT_EQ(form["source"], "Email");
        EXPECT_EQ(form["on_boarding_v2"], 1);
        EXPECT_EQ(form["on_boarding_step_count_v2"], 4);
        EXPECT_EQ(form["score"], nlohmann::ordered_json::parse(R"({"coins":250})"));
        EXPECT_EQ(Login(), nullptr);
        // The name is checked only if a user is held at this point; that one is held is not
        // required here.
        if (HeldUser()) {
            EXPECT_EQ(HeldUser()->nick_name, "Sammy");
        }
        return form;
    }
    // A Google sign-up whose fetched record needs no nick-name step: the scene asked for.
    SceneType SignUpRoutes(const std::string& record) {
        // The log-in and user replies are scripted after the panel opens but before the event is
        // raised, because raising it starts the requests.
        OpenSignUpPanel();
        Reply(HttpMethod::Post, PANEL_LOGIN_URL, LoginReply());
        Reply(HttpMethod::Get, USER_DETAILS_URL, User(record));
        // Only the id is filled in: the route is decided by the fetched record passed in, not by
        // the provider's profile.
        SNUserInfo profile;
        profile.id = "g-9";
        SignUp()->signUp.Raise(ESocialNetworkType::GPlus, std::any(profile));
        Frames(6);
        EXPECT_FALSE(harness.IsActive(SIGN_UP_NICK));
        // Returns the scene asked for, so the caller need not wait until that scene has loaded.
        return RequestedScene();
    }
    // The text of a multipart form's entry, or none.
    static std::optional<std::string> FormEntry(const engine::HttpRequest& request, const std::string& name) {
        const std::string body = BodyOf(request);
        // The quotes belong to the search: they match a part's name="..." header exactly and skip
        // the same word used as a JSON key inside the attributes.
        const auto at = body.find("name=\"" + name + "\"");
        if (at == std::string::npos) return std::nullopt;
        // A blank line ends a part's headers; the 4 steps over its two line breaks to the first
        // byte of the value.
        const auto start = body.find("\r\n\r\n", at) + 4;
        // The value ends at the line break before the next boundary: name="referral_user", a blank
        // line, ref-42, then a line starting with "--" gives "ref-42".
        return body.substr(start, body.find("\r\n--", start) - start);
    }
    static void StoreInstallReferrer() {
        // The preference holds JSON text; the forms are expected to carry only the id inside it,
        // "ref-42".
        engine::Preferences::Instance().SetString(SelectionPanel::INSTALL_REFERRER_KEY, R"({"customer_user_id":"ref-42"})");
    }
    std::vector<nlohmann::ordered_json> FormsSent(HttpMethod method) const {
        std::vector<nlohmann::ordered_json> forms;
        // The order of sending is kept, which lets callers take forms[0] as the picker's and
        // forms[1] as the step's.
        for (const auto& request : RequestsTo(PANEL_USER_FORM_URL))
            if (request.method == method) forms.push_back(Attributes(request));
        return forms;
    }
};

TEST_F(NickNameStepTest, EmailStepChecksTheNickNameThenTheAvatarInOrder) {
    LogInAsGuestUpgrade();
    // Both the name and the avatar are missing here, but only the name is reported. The field
    // starts empty although the record is named Guest12.
    Tap(LOGIN_NICK + "/SaveButton");
    EXPECT_EQ(Warning(LOGIN), "Nick name should not be empty");
    EXPECT_TRUE(Outlined(LOGIN_NICK + "/NickNameInputField"));

    Type(LOGIN_NICK + "/NickNameInputField", "Sammy");
    Tap(LOGIN_NICK + "/SaveButton");
    EXPECT_EQ(Warning(LOGIN), "Choose your avatar image to proceed");
    // The second refusal also plays the animation on the avatar button, pointing at what is
    // missing.
    EXPECT_TRUE(harness.IsActive(LOGIN_NICK + "/ProfileImageButton/AttentionAnim"));
    EXPECT_TRUE(FormsSent(HttpMethod::Put).empty());
}

TEST_F(NickNameStepTest, EmailStepCarriesTheGuestAccountOverAndOpensHome) {
    TokenModel guest = LoggedIn("guest-1");
    guest.token = "guest-token";
    // The guest's copy must be on disk before the log-in, as the step looks for it when it saves.
    StoreLinkToken(guest);
    const auto form = SendEmailStep();
    // The keys are compared as a list, so their order is fixed too, with the guest's token last.
    EXPECT_EQ(Keys(form), (std::vector<std::string>{"nick_name", "first_name", "last_name", "email_id", "source",
                                                    "on_boarding_v2", "on_boarding_step_count_v2", "score", "kcolco6"}));
    EXPECT_EQ(form["kcolco6"], "guest-token");
    // The copy is used once: after the form has gone out, its file is removed.
    EXPECT_FALSE(LinkTokenFileExists());
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
}

// With no guest copy stored, the form ends at the score and the login scene is asked for instead
// of home.
TEST_F(NickNameStepTest, EmailStepWithoutAGuestCopyRoutesAgainThroughTheLoginScene) {
    const auto form = SendEmailStep();
    EXPECT_EQ(Keys(form), (std::vector<std::string>{"nick_name", "first_name", "last_name", "email_id", "source",
                                                    "on_boarding_v2", "on_boarding_step_count_v2", "score"}));
    EXPECT_EQ(RequestedScene(), SceneType::LoginScene);
}

TEST_F(NickNameStepTest, FacebookGuestUpgradeSendsThePictureAndAddsTheDetailsOfARecordWithoutEmail) {
    OpenLoginPanel();
    Reply(HttpMethod::Post, PANEL_LOGIN_URL, LoginReply());
    Reply(HttpMethod::Get, USER_DETAILS_URL, User(GUEST_RECORD));
    Reply(HttpMethod::Post, PANEL_USER_FORM_URL, Envelope("{}"));
    FacebookUserInfo profile;
    profile.id = "fb-7";
    profile.firstName = "Sam";
    profile.lastName = "Lee";
    profile.email = "sam@fb.com";
    profile.profilePicURL = "http://test/images/sam.jpg";
    profile.fbAT = "fb-access";
    StoreInstallReferrer();
    // std::any gives its content back only as the exact type put in, so Facebook's event carries a
    // FacebookUserInfo and Google's an SNUserInfo.
    Login()->login.Raise(ESocialNetworkType::Facebook, std::any(profile));
    Frames(10);

    const auto sent = RequestsTo(PANEL_LOGIN_URL);
    ASSERT_EQ(sent.size(), 1u);
    // The profile's e-mail goes out as "username" and its fbAT as "at"; the two raw strings join
    // into one body.
    EXPECT_EQ(BodyOf(sent[0]), R"({"loginType":"byUserId","socialNetworkId":"fb-7","oAuthProvider":"Facebook",)"
                               R"("guestId":"","username":"sam@fb.com","firstName":"Sam","lastName":"Lee","at":"fb-access"})");
    EXPECT_EQ(StoredToken().eLoginType, ELoginType::Social);
    EXPECT_EQ(StoredToken().eSocialNetworkType, ESocialNetworkType::Facebook);
    EXPECT_EQ(StoredToken().email, "sam@fb.com");
    ASSERT_TRUE(harness.IsActive(LOGIN_NICK));
    ASSERT_NE(HeldUser(), nullptr);
    // The fetched record says "Guest", but the held user is already "Social" before the step is
    // saved.
    EXPECT_EQ(HeldUser()->source, "Social");
    EXPECT_FALSE(Spinner::Current().IsRunning());

    // The provider's picture passes the avatar check without a choice.
    Type(LOGIN_NICK + "/NickNameInputField", "Sammy");
    Tap(LOGIN_NICK + "/SaveButton");
    Frames(10);
    const auto forms = FormsSent(HttpMethod::Post);
    // One form only, since no picker was opened to send one before it.
    ASSERT_EQ(forms.size(), 1u);
    // Both sides are ordered_json, so the order of the keys counts. Unlike the PUT forms of the
    // other guest upgrades, this one carries no onboarding values and no score.
    EXPECT_EQ(forms[0], nlohmann::ordered_json::parse(
                            R"({"nick_name":"Sammy","first_name":"Sam","last_name":"Lee","email_id":"sam@fb.com",)"
                            R"("source":"Social","profile_picture":"http://test/images/sam.jpg"})"));
    // Facebook's referrer is an entry of its own beside the attributes.
    const auto posted = RequestsTo(PANEL_USER_FORM_URL);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FormEntry(posted[0], "referral_user"), "ref-42");
    // The record is fetched at the log-in and once more by the end of the save.
    EXPECT_EQ(CountRequests(USER_DETAILS_URL), 2);
    EXPECT_EQ(Login(), nullptr);
}

TEST_F(NickNameStepTest, AStepOpenedFromAStoredSocialTokenTakesTheNamesFromTheToken) {
    TokenModel token = LoggedIn("", true);
    token.firstName = "Sam";
    token.lastName = "Lee";
    token.email = "sam@apple.com";
    token.eLoginType = ELoginType::Social;
    token.eSocialNetworkType = ESocialNetworkType::Apple;
    StoreToken(token);
    StoreInstallReferrer();
    // An empty nick name leads to the step. Neither record carries names or an e-mail address, so
    // those in the form can only come from the token.
    Reply(HttpMethod::Get, "http://test/user/v4/user", User(R"("nick_name":"","source":"Social","on_boarding_v2":1)"));
    Reply(HttpMethod::Get, USER_DETAILS_URL, User(R"("nick_name":"","source":"Social","on_boarding_v2":1)"));
    Reply(HttpMethod::Post, PANEL_USER_FORM_URL, Envelope("{}"));
    // The token and the referrer are stored before the start, so the app finds them as it would
    // after a restart.
    Initialize();
    scenes().SwitchScene(SceneType::LoginScene);
    // The step is reached through the scene's own routing, so the test waits until the button
    // takes taps; finding the object would be too early. The null test covers the frames before
    // the panel exists.
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            engine::GameObject* avatar = harness.TryFind(LOGIN_NICK + "/ProfileImageButton");
            return avatar && harness.IsTappable(*avatar);
        },
        10));
    EXPECT_FALSE(harness.IsActive(std::string(LOGIN) + "/Form"));

    ChooseAvatar(LOGIN, "a1.png");
    Type(LOGIN_NICK + "/NickNameInputField", "Sammy");
    Tap(LOGIN_NICK + "/SaveButton");
    Frames(10);
    const auto forms = FormsSent(HttpMethod::Post);
    // The picker's save adds no POST here, so the step's form is the only one.
    ASSERT_EQ(forms.size(), 1u);
    // The picture is the chosen file's name, where a provider's picture goes out as its full
    // address.
    EXPECT_EQ(forms[0], nlohmann::ordered_json::parse(
                            R"({"nick_name":"Sammy","first_name":"Sam","last_name":"Lee","email_id":"sam@apple.com",)"
                            R"("source":"Social","profile_picture":"a1.png","referral_user":"ref-42"})"));
    // Apple's referrer travels inside the attributes only.
    std::optional<std::string> entry;
    // Only the POST is searched, and the entry stays empty unless that form has the referrer as a
    // part of its own.
    for (const auto& request : RequestsTo(PANEL_USER_FORM_URL))
        if (request.method == HttpMethod::Post) entry = FormEntry(request, "referral_user");
    EXPECT_EQ(entry, std::nullopt);
}

TEST_F(NickNameStepTest, ACancelledSocialSignInOnlyStopsTheSpinner) {
    OpenLoginPanel();
    // The spinner is started by hand, so that stopping it is something the test can observe.
    Spinner::Current().Start(*harness.TryFind("TopCanvas"));
    // An empty std::any is how a cancelled sign-in arrives: no profile, so nothing may be sent and
    // the form stays.
    Login()->login.Raise(ESocialNetworkType::GPlus, std::any());
    Frames(2);
    EXPECT_FALSE(Spinner::Current().IsRunning());
    EXPECT_TRUE(RequestsTo(PANEL_LOGIN_URL).empty());
    EXPECT_TRUE(harness.IsActive(std::string(LOGIN) + "/Form"));
}

TEST_F(NickNameStepTest, GoogleSignUpOfAGuestAsksForANickNameAndAnAvatar) {
    OpenSignUpPanel();
    Reply(HttpMethod::Post, PANEL_LOGIN_URL, LoginReply());
    Reply(HttpMethod::Get, USER_DETAILS_URL, User(GUEST_RECORD));
    Reply(HttpMethod::Put, PANEL_USER_FORM_URL, Envelope("{}"));
    SNUserInfo profile;
    profile.id = "g-9";
    profile.firstName = "Sam";
    profile.lastName = "Lee";
    profile.email = "sam@gmail.com";
    profile.authToken = "id-token";
    SignUp()->signUp.Raise(ESocialNetworkType::GPlus, std::any(profile));
    Frames(10);

    const auto sent = RequestsTo(PANEL_LOGIN_URL);
    ASSERT_EQ(sent.size(), 1u);
    // GPlus goes out under the name "GooglePlus", and the profile's authToken fills "at", where
    // Facebook puts its fbAT.
    EXPECT_EQ(BodyOf(sent[0]), R"({"loginType":"byUserId","socialNetworkId":"g-9","oAuthProvider":"GooglePlus",)"
                               R"("guestId":"","username":"sam@gmail.com","firstName":"Sam","lastName":"Lee","at":"id-token"})");
    ASSERT_TRUE(harness.IsActive(SIGN_UP_NICK));
    EXPECT_FALSE(harness.IsActive(std::string(SIGN_UP) + "/Form"));

    Tap(SIGN_UP_NICK + "/SaveButton");
    // This panel words the warning differently from the log-in panel ("shouldn't" against "should
    // not"), so the two texts cannot share a constant.
    EXPECT_EQ(Warning(SIGN_UP), "Nick name shouldn't be empty");
    Type(SIGN_UP_NICK + "/NickNameInputField", "Sammy");
    Tap(SIGN_UP_NICK + "/SaveButton");
    EXPECT_EQ(Warning(SIGN_UP), "Choose your avatar image to proceed");

    ChooseAvatar(SIGN_UP, "a2.png");
    Tap(SIGN_UP_NICK + "/SaveButton");
    Frames(10);
    const auto forms = FormsSent(HttpMethod::Put);
    ASSERT_EQ(forms.size(), 2u);
    // The same data as in the e-mail step but in another order, with the e-mail address last, and
    // with the picture repeated although the picker has sent it.
    EXPECT_EQ(forms[1], nlohmann::ordered_json::parse(
                            R"({"nick_name":"Sammy","first_name":"Sam","last_name":"Lee","source":"Social",)"
                            R"("on_boarding_v2":1,"on_boarding_step_count_v2":4,"profile_picture":"a2.png",)"
                            R"("email_id":"sam@gmail.com"})"));
    // Home is asked for although no guest copy was stored, unlike in the e-mail step.
    EXPECT_EQ(RequestedScene(), SceneType::HomeScene);
    EXPECT_EQ(HeldUser()->profile_picture, "a2.png");
}

// The record has a nick name but no fav_team, so the account still needs the login scene.
TEST_F(NickNameStepTest, SocialSignUpWithoutAFavouriteTeamRoutesAgainThroughTheLoginScene) {
    EXPECT_EQ(SignUpRoutes(R"("nick_name":"Sam","source":"Social")"), SceneType::LoginScene);
}

// The team decides here: an empty nick name and a "Guest" source do not bring up the step. Unlike
// GUEST_RECORD, this record has no on_boarding_v2.
TEST_F(NickNameStepTest, SocialSignUpOfAFinishedAccountOpensHome) {
    EXPECT_EQ(SignUpRoutes(R"("nick_name":"","source":"Guest","fav_team":"Bears")"), SceneType::HomeScene);
}

}  // namespace
}  // namespace game::testing
