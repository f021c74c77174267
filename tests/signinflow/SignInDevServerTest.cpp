#include "signinflow/SignInPanelFixture.h"

#include "common/SampleDevServer.h"
#include "common/WaitInRealTime.h"

#include <chrono>
#include <thread>

namespace game::testing {
namespace {

// The app on libcurl against the devserver on loopback.
class SignInDevServerTest : public SignInPanelTest {
protected:
    SignInDevServerTest() {
        server = testing_support::StartSampleDevServer(started);
        const std::string base = testing_support::LoopbackBase(*server);
        AppConfig config = *AppConfig::Instance();
        config.remoteConfigURLForLogin = base + "/auth";
        config.remoteConfigURLForUser = base + "/user-service";
        config.remoteConfigURLForTeamsList = base + "/teams-service";
        config.remoteConfigURLForBanners = base + "/banners";
        config.remoteConfigURLForAvatarPics = base + "/avatars";
        AppConfig::SetInstance(config);
        hub->SetHttpClientFactory([] { return std::unique_ptr<engine::HttpClient>(); });
        http = nullptr;
    }
    ~SignInDevServerTest() override { server->Stop(); }

    // Loopback replies take real time, however fast the virtual frames run.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& predicate, double seconds = 10) {
        return testing_support::WaitInRealTime([this] { harness.StepFrames(1); }, predicate, std::chrono::duration<double>(seconds));
    }
    [[nodiscard]] bool WaitForAlert(const std::string& title) {
        return WaitFor([&] { return ShowingAlert() && ShowingAlert()->title == title; });
    }
    void WaitForTappable(const std::string& path) {
        ASSERT_TRUE(WaitFor([&] {
            engine::GameObject* object = harness.TryFind(path);
            return object && harness.IsTappable(*object);
        })) << path << "\n" << RequestLog();
    }
    // Waits until a target (a path or a label) would take a tap, then taps it.
    void TapWhenTappable(const std::string& target) {
        ASSERT_TRUE(WaitFor([&] {
            engine::GameObject* object = harness.FindTarget(target);
            return object && harness.IsTappable(*object);
        })) << target << "\n" << RequestLog();
        Tap(target);
    }
    void FillSignUpForm(const std::string& first, const std::string& last, const std::string& email,
                        const std::string& password) {
        const std::string form = std::string(SIGN_UP) + "/Form";
        Type(form + "/FirstNameInputField", first);
        Type(form + "/LastNameInputField", last);
        Type(form + "/EmailInputField", email);
        Type(form + "/PasswordInputField", password);
        Type(form + "/ConfirmPasswordInputField", password);
    }
    std::string RequestLog() {
        std::string log;
        for (const auto& request : server->Requests()) log += request.method + " " + request.path + "\n";
        return log + "scene asked: " + std::string(SceneTypeName(RequestedScene())) + "\n";
    }
    nlohmann::ordered_json Account(const std::string& key) {
        nlohmann::ordered_json account;
        server->WithState([&](nlohmann::ordered_json& state) {
            if (state.contains("accounts") && state["accounts"].contains(key)) account = state["accounts"][key];
        });
        return account;
    }

    std::unique_ptr<devserver::DevServer> server;
    bool started = false;
};

TEST_F(SignInDevServerTest, ANewUserRegistersLogsInAndPicksANickName) {
    ASSERT_TRUE(started);
    Initialize();
    scenes().SwitchScene(SceneType::LoginScene);
    WaitForTappable(std::string(LANDING_PANEL) + "/ExistingUserButton");
    ASSERT_NE(engine::Resources::Instantiate(SignUpScreen::TEMPLATE_PATH, harness.TryFind(LANDING)), nullptr);
    Frames();

    FillSignUpForm("Sam", "Lee", "sam@huddle.com", "secret1");
    Tap("SIGN UP");
    ASSERT_TRUE(WaitForAlert("SUCCESS"));
    ASSERT_NE(Login(), nullptr);
    Tap("OK");
    Tap(std::string(LOGIN) + "/Form/CancelButton");
    ASSERT_EQ(Login(), nullptr);

    // The same address cannot register twice.
    ASSERT_NE(engine::Resources::Instantiate(SignUpScreen::TEMPLATE_PATH, harness.TryFind(LANDING)), nullptr);
    Frames();
    FillSignUpForm("Sam", "Lee", "sam@huddle.com", "secret1");
    Tap("SIGN UP");
    ASSERT_TRUE(WaitForAlert("WARNING"));
    EXPECT_EQ(ShowingAlert()->text, "THIS EMAIL IS ALREADY REGISTERED");
    Tap("OK");
    Tap("EXISTING USER? LOG IN");
    ASSERT_EQ(SignUp(), nullptr);

    // A wrong password is refused; the right one logs in.
    const std::string email = std::string(LOGIN) + "/Form/EmailInputField";
    const std::string password = std::string(LOGIN) + "/Form/PasswordInputField";
    Type(email, "sam@huddle.com");
    Type(password, "wrong1");
    Tap("LOG IN");
    ASSERT_TRUE(WaitForAlert("WARNING"));
    EXPECT_EQ(ShowingAlert()->text, "INVALID EMAIL OR PASSWORD");
    Tap("OK");
    Type(password, "secret1");
    Tap("LOG IN");
    ASSERT_TRUE(WaitFor([&] { return HeldUser() && HeldUser()->email_id == "sam@huddle.com"; })) << RequestLog();
    // What the album's answer leads to: this stands in for it while the album load has no server.
    hub->LoadOnboardingSteps(*HeldUser());

    // A new account has no nick name: the login scene routes again and opens the step.
    const std::string nick = std::string(LOGIN) + "/NickNamePanel";
    WaitForTappable(nick + "/SaveButton");
    ASSERT_TRUE(StoredToken().isSignedUp);
    // A first run has no avatars on disk: the picker fetches the archive and lists it.
    ASSERT_FALSE(std::filesystem::exists(HubMediaCache::AvatarPicsPath() + "/a3.png"));
    Tap(nick + "/ProfileImageButton");
    WaitForTappable(std::string(LOGIN) + "/ProfilePicView/Panel/List/Viewport/Content/a3.png");
    EXPECT_NE(harness.TryFind(std::string(LOGIN) + "/ProfilePicView/Panel/List/Viewport/Content/a1.png"), nullptr);
    Tap(std::string(LOGIN) + "/ProfilePicView/Panel/List/Viewport/Content/a3.png");
    Tap(std::string(LOGIN) + "/ProfilePicView/Panel/SaveButton");
    Type(nick + "/NickNameInputField", "Sammy");
    Tap(nick + "/SaveButton");

    ASSERT_TRUE(WaitFor([&] { return Account("email:sam@huddle.com").value("nick_name", "") == "Sammy"; }));
    const auto account = Account("email:sam@huddle.com");
    // The picture's full address under the avatar base the server names, so other players can fetch it.
    EXPECT_EQ(account["profile_picture"], testing_support::LoopbackBase(*server) + "/images/avatars/a3.png");
    EXPECT_EQ(account["source"], "Email");
    EXPECT_EQ(account["first_name"], "");  // the token of an e-mail log-in carries no names
    // No guest copy: the login scene routes again, to the favourite-team picker.
    EXPECT_TRUE(WaitFor([&] { return Login() == nullptr && RequestedScene() == SceneType::LoginScene; }));
}

TEST_F(SignInDevServerTest, ANewGuestReachesTheSignUpFormThroughTheRegistrationPromptAndRegisters) {
    ASSERT_TRUE(started);
    Initialize();
    scenes().SwitchScene(SceneType::LoginScene);
    TapWhenTappable(std::string(LANDING_PANEL) + "/NewUserButton");
    ASSERT_TRUE(WaitFor([&] { return TokenFileExists(); })) << RequestLog();
    const std::string guestId = StoredToken().guestId;
    ASSERT_FALSE(guestId.empty());

    TapWhenTappable("GREEN BAY CHEESEMAKERS");
    TapWhenTappable("CONFIRM");
    ASSERT_TRUE(WaitFor([&] { return RequestedScene() == SceneType::HomeScene; })) << RequestLog();
    // What the home screen's refresh does: this stands in for it.
    hub->Data()->GetUpdatedUserDetails(false, nullptr);
    ASSERT_TRUE(WaitFor([&] { return HeldUser() != nullptr; })) << RequestLog();

    // The onboarding tour's last step, then the hub's registration prompt.
    hub->OnBoardingLastStep(6);
    ASSERT_TRUE(WaitFor([&] { return StoredToken().isGuestGameSession; })) << RequestLog();
    EXPECT_EQ(Account("guest:" + guestId)["on_boarding_v2"], 1);
    hub->CreateOnboardingAlert();
    ASSERT_TRUE(WaitForAlert("WARNING"));
    alerts().CurrentAlertView()->RightButtonAction();  // "SIGN UP"

    // The login scene routes the guest who finished the tour to the sign-up form.
    const std::string form = std::string(SIGN_UP) + "/Form";
    WaitForTappable(form + "/FirstNameInputField");
    EXPECT_FALSE(harness.IsActive(LANDING_PANEL));
    FillSignUpForm("Kim", "Ray", "kim@huddle.com", "secret1");
    Tap("SIGN UP");
    ASSERT_TRUE(WaitForAlert("SUCCESS")) << RequestLog();
    Tap("OK");
    // The registration hands over to the log-in panel; the guest's copy stays for the link.
    EXPECT_NE(Login(), nullptr);
    EXPECT_EQ(SignUp(), nullptr);
    EXPECT_TRUE(LinkTokenFileExists());
}

TEST_F(SignInDevServerTest, TheAvatarPickerSaysWhenTheArchiveFailsAndTriesAgain) {
    ASSERT_TRUE(started);
    Initialize();
    scenes().SwitchScene(SceneType::LoginScene);
    WaitForTappable(std::string(LANDING_PANEL) + "/ExistingUserButton");
    AppConfig config = *AppConfig::Instance();
    const std::string avatars = config.remoteConfigURLForAvatarPics;
    config.remoteConfigURLForAvatarPics = "http://127.0.0.1:1/avatars";  // nothing listens there
    AppConfig::SetInstance(config);

    engine::GameObject* view = engine::Resources::Instantiate(AvatarPicker::TEMPLATE_PATH, harness.TryFind(LANDING));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetComponent<ProfilePicSelectionPicker>(), nullptr);
    const std::string picker = std::string(LANDING) + "/ProfilePicView/Panel";
    WaitForTappable(picker + "/FetchFailed/RetryButton");
    EXPECT_EQ(harness.TryFind(picker + "/List/Viewport/Content/a1.png"), nullptr);

    config.remoteConfigURLForAvatarPics = avatars;
    AppConfig::SetInstance(config);
    Tap(picker + "/FetchFailed/RetryButton");
    WaitForTappable(picker + "/List/Viewport/Content/a1.png");
    EXPECT_FALSE(harness.IsActive(picker + "/FetchFailed"));
}

}  // namespace
}  // namespace game::testing
