#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/net/AccountModels.h"
#include "src/net/TokenModel.h"
#include "src/signin/login/LoginScreenField.h"
#include "src/signin/login/LoginScreenKeyboard.h"
#include "src/signin/login/NickNameForm.h"
#include "src/signin/networks/SocialSignInScreen.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <any>
#include <optional>
#include <string>

namespace game {

class LaunchScreen;
class TopPanel;
enum class MosvalSN;

// The log-in panel of the login scene: e-mail and password with the social sign-in buttons,
// the forgot-password form, and the nick-name step that completes a new or upgraded account.
class LoginScreen : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Login/LoginPanel";
    static constexpr char LOG_IN_LABEL[] = "LOG IN";
    static constexpr char SEND_LABEL[] = "SEND";

    // The providers' answers: (type, a FacebookUserInfo, SNUserInfo or AppleIdCredential, or
    // nothing when the sign-in failed or was cancelled).
    using LoggedIn = SocialSignInNotification;

    // Bound to the panel's controls.
    void LoginOrSendButtonAction(const std::string& label);
    void ForgotPasswordButtonAction();
    void CancelButtonAction();
    void OnFBLogin();
    void OnGPlusLogin();
    void OnAppleLogin();
    void SaveButtonAction();
    void ProfileImageButtonAction();

    // The e-mail rule of both sign-in forms.
    static bool IsValidEmail(const std::string& email);
    void SocialNetworkingLoggedIn(ESocialNetworkType type, const std::any& info);

    // Set by the template.
    LoginScreenField emailInputField, passwordInputField, nickNameInputField;
    engine::Ref<engine::Button> rt_LoginButton, rt_CancelButton;
    engine::Ref<engine::Button> newUserButton, forgotPasswordButton, saveButton, CancelButton;
    engine::Ref<engine::Text> warningText, titleText;
    engine::Ref<engine::GameObject> go_LoginPanel, go_SocialMediaPanel, go_BottomAnimSet, go_NickNamePanel;
    engine::Ref<engine::GameObject> appleButtonObject, socialbuttonsSize;
    engine::Ref<engine::GameObject> go_ProfilePicImage;  // draws attention to the avatar button
    engine::Ref<engine::Image> profileImage;

    // State.
    ELoginType loginType = ELoginType::None;
    ESocialNetworkType socialNetworkType = ESocialNetworkType::None;
    std::any userSocialData;  // the provider's profile received by this panel
    LoggedIn login;
    std::string selectedProfilePic;  // an avatar file name or the provider's picture URL
    engine::Ref<LaunchScreen> launchScreenObj;
    engine::Ref<engine::GameObject> canvasUI;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // LoginScreen.cpp: sign-in, forgot password, cancel, field feedback.
    void OnClickLogin();
    engine::Task EmailLogin(EmailLoginModel model);
    // False, with the spinner stopped, when the log-in failed; else the token is stored.
    bool AcceptEmailToken(bool success, std::optional<TokenModel> token);
    void OnEmailUserDetails(bool success, std::optional<UserDetailsResponseModel> user);
    void ForgotPasswordSendButtonAction();
    void ShowForgotPasswordScreen();
    void ResetToDefaults();
    void ShowWarning(const std::string& text);
    void SetMainButtons(const std::string& label, float y);
    void OpenNickNameStep(ELoginType type, ESocialNetworkType network);
    void DecideFromStoredToken();

    // LoginScreenSocial.cpp: the social log-in.
    void StartSocialLogin(MosvalSN provider);
    void OnSocialLogin(bool success, std::optional<TokenModel> token, SocialLoginModel model);
    void OnSocialUserDetails(bool success, std::optional<UserDetailsResponseModel> user);
    // The route after a log-in, decided on the record as received.
    void RouteUser(const UserDetailsResponseModel& user, ELoginType type);

    // LoginScreenNickName.cpp: the nick-name step.
    void LoadHomeView(ELoginType value);
    void SendEmailNickName();
    void SendSocialNickName();
    void OnNickNameSent(bool success, const NickNameForm::Attributes& attributes, bool social);
    void StopAttention();

    // LoginScreenServices.cpp: the hub and the scene's landing view.
    void FindLaunchScreen();
    void HandTopBarToScreenManager();
    void NewUserButtonAction(bool deleteTokenData) const;
    TopPanel* TopBar() const;
    engine::GameObject* SpinnerParent() const;
    void StartSpinner() const;
    void StopSpinner() const;
    void TapSound() const;
    void ShowLandingPanel() const;

    LoginScreenKeyboard _keyboard;
    engine::Subscription _loggedIn;
    engine::Subscription _back;
};

}  // namespace game
