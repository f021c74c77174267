/*
 * Sets up a hub with test login addresses and offers helpers that drive the login and sign-up
 * panels and read back the outcome. The constructor installs the configuration and registers the
 * templates and the scene. A test then stores whatever tokens or avatars it needs, opens a panel,
 * types and taps. Its checks read the panel's state, the recorded HTTP requests and the token
 * files on disk. Opening a panel also initialises the hub, so files meant to be present at
 * start-up have to be written before that.
 */
#pragma once

#include "core/hub/HubFixture.h"

#include "src/core/DataHandler.h"
#include "src/core/mediacache/HubMediaCache.h"
#include "src/core/navigation/ShowingAlert.h"
#include "src/home/profile/ProfilePicSelectionControllerPicker.h"
#include "src/signin/launch/LaunchScreen.h"
#include "src/signin/login/LoginScreen.h"
#include "src/signin/login/LoginScreenTemplate.h"
#include "src/signin/signup/SignUpScreen.h"
#include "src/signin/signup/SignUpScreenTemplate.h"

#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace game::testing {

constexpr char PANEL_LOGIN_URL[] = "http://test/login/login";
constexpr char REGISTER_URL[] = "http://test/login/register";
constexpr char PANEL_USER_FORM_URL[] = "http://test/user/v5/user";
constexpr char LANDING[] = "MainCanvas/LaunchScreen";
constexpr char LANDING_PANEL[] = "MainCanvas/LaunchScreen/LaunchScreenPanel";
constexpr char LOGIN[] = "MainCanvas/LaunchScreen/LoginPanel";
constexpr char SIGN_UP[] = "MainCanvas/LaunchScreen/SignUpMainPanel";

// The login scene with its landing view on the hub and the fake HTTP client, and the log-in
// and sign-up panels driven as a user would.
class SignInPanelTest : public HubTest {
protected:
    SignInPanelTest() {
        // The login base set here is the prefix of PANEL_LOGIN_URL and REGISTER_URL. If it
        // changes, those two constants must change with it, or replies queued for them will not
        // match the requests.
        AppConfig config = HubConfig();
        config.remoteConfigURLForLogin = "http://test/login";
        AppConfig::SetInstance(config);
        RegisterLaunchScreenTemplates();
        RegisterLoginScreenTemplate();
        RegisterSignUpScreenTemplate();
        RegisterProfilePicViewTemplate();
        engine::SceneManager::RegisterScene(static_cast<int>(SceneType::LoginScene), "LoginScene",
                                            BuildLaunchScreenScene);
    }

    static std::string User(const std::string& fields) { return Envelope("{" + fields + "}"); }
    static std::string LoginReply() { return Envelope(R"({"token":"new-token","refreshToken":"r"})"); }
    // The message goes into the JSON unescaped, so a quote or backslash in it would make the reply
    // unparsable. The status is the one in the body: Refusal("No") gives "status":400.
    static std::string Refusal(const std::string& message, int status = 400) {
        return R"({"status":)" + std::to_string(status) + R"(,"message":")" + message + R"(","timestamp":"1700000000"})";
    }

    // Initialises the hub and switches to the login scene, without a stored token by default.
    void OpenLoginScene() {
        Initialize();
        scenes().SwitchScene(SceneType::LoginScene);
        // Until the transition's overlay has gone and the landing panel takes taps.
        ASSERT_TRUE(harness.StepUntil(
            [&] {
                // Looked up again on each step, because the button may not exist until the scene
                // has been built; a null simply means another step.
                engine::GameObject* button = harness.TryFind(std::string(LANDING_PANEL) + "/ExistingUserButton");
                return button && harness.IsTappable(*button);
            },
            10))
            << harness.Dump();
        Frames();
    }
    // A failed ASSERT leaves just the helper it stands in. If OpenLoginScene fails, this function
    // still runs on and taps, so the first failure reported is the one to read.
    void OpenLoginPanel() {
        OpenLoginScene();
        ASSERT_TRUE(harness.Tap("EXISTING USER"));
        Frames();
        ASSERT_NE(harness.TryFind(LOGIN), nullptr);
    }
    // Puts the panel straight under the landing view from its template instead of tapping through
    // to it, so sign-up tests do not depend on the landing buttons.
    void OpenSignUpPanel() {
        OpenLoginScene();
        ASSERT_NE(engine::Resources::Instantiate(SignUpScreen::TEMPLATE_PATH, harness.TryFind(LANDING)), nullptr);
        Frames();
    }
    // Searches afresh on each call and gives null once the panel has gone, so tests use it both to
    // reach the panel and to check that it closed. Do not hold the pointer across frames.
    LoginScreen* Login() const {
        engine::GameObject* panel = harness.TryFind(LOGIN);
        return panel ? panel->GetComponent<LoginScreen>() : nullptr;
    }
    SignUpScreen* SignUp() const {
        engine::GameObject* panel = harness.TryFind(SIGN_UP);
        return panel ? panel->GetComponent<SignUpScreen>() : nullptr;
    }

    void Type(const std::string& path, const std::string& text) {
        ASSERT_TRUE(harness.Type(path, text)) << path;
        Frames(1);
    }
    // The target can be a button's label, such as "SIGN UP", or a full object path, such as the
    // form's CancelButton.
    void Tap(const std::string& target) {
        ASSERT_TRUE(harness.Tap(target)) << target;
        Frames(2);
    }
    // A hidden label counts as no warning, whatever text it still holds from earlier.
    std::string Warning(const std::string& panel) const {
        const std::string path = panel + "/WarningText";
        return harness.IsActive(path) ? harness.TextOf(path).value_or("") : std::string();
    }
    // The outline is a separate object beside the field, its name being the field's with "Outline"
    // added: EmailInputField has EmailInputFieldOutline.
    bool Outlined(const std::string& fieldPath) const { return harness.IsActive(fieldPath + "Outline"); }

    // The requests sent to url, in order.
    std::vector<engine::HttpRequest> RequestsTo(const std::string& url) const {
        std::vector<engine::HttpRequest> found;
        for (const auto& request : http->Requests())
            if (request.url == url) found.push_back(request);
        return found;
    }
    static std::string BodyOf(const engine::HttpRequest& request) {
        return request.body ? std::string(request.body->begin(), request.body->end()) : std::string();
    }
    // The "attributes" part of a multipart user-details form, parsed.
    static nlohmann::ordered_json Attributes(const engine::HttpRequest& request) {
        const std::string body = BodyOf(request);
        const auto name = body.find("name=\"attributes\"");
        if (name == std::string::npos) return nullptr;
        const auto start = body.find("\r\n\r\n", name) + 4;
        const auto end = body.find("\r\n--", start);
        return nlohmann::ordered_json::parse(body.substr(start, end - start), nullptr, false);
    }
    static std::vector<std::string> Keys(const nlohmann::ordered_json& json) {
        std::vector<std::string> keys;
        for (const auto& item : json.items()) keys.push_back(item.key());
        return keys;
    }

    static void StoreLinkToken(const TokenModel& token) {
        FileEncryptor::Write(AppConfig::Instance()->LinkTokenPath(), ToJsonText(token));
    }
    static bool TokenFileExists() { return Exists(FileEncryptor::EncryptedPath(AppConfig::Instance()->TokenPath())); }
    static bool LinkTokenFileExists() {
        return Exists(FileEncryptor::EncryptedPath(AppConfig::Instance()->LinkTokenPath()));
    }
    // A missing token reads as a default TokenModel; use TokenFileExists to tell the two apart.
    static TokenModel StoredToken() { return GameManager::ReadStoredToken().value_or(TokenModel{}); }
    // An avatar image in the avatar folder, as the avatar archive leaves them.
    static void StoreAvatar(const std::string& name) {
        std::filesystem::create_directories(HubMediaCache::AvatarPicsPath());
        std::ofstream(HubMediaCache::AvatarPicsPath() + "/" + name) << "not an image";
    }
    // Points into the hub's own data, so fetch it again after a step that may replace the user.
    UserDetailsResponseModel* HeldUser() const {
        return hub->Data() && hub->Data()->userDataModel ? &*hub->Data()->userDataModel : nullptr;
    }
};

}  // namespace game::testing
