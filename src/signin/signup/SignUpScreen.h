#pragma once

#include "src/model/UserDetailsResponseModel.h"
#include "src/net/TokenModel.h"
#include "src/signin/login/LoginScreenField.h"
#include "src/signin/login/LoginScreenKeyboard.h"
#include "src/signin/login/NickNameForm.h"
#include "src/signin/networks/SocialSignInScreen.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <any>
#include <optional>
#include <string>

namespace game {

class LaunchScreen;
class TopPanel;
enum class MosvalSN;

// The sign-up panel of the login scene: a guest registers with e-mail or a social account;
// a social sign-up of a guest record asks for a nick name and an avatar in its own step.
class SignUpScreen : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Login/SignUpMainPanel";

    // The providers' answers, as for the log-in panel.
    using SignUp = SocialSignInNotification;

    // Bound to the panel's controls.
    void SignUpButtonAction();
    void ExistingUserButtonAction();
    void CancelButtonAction();
    void OnFBLogin();
    void OnGPlusLogin();
    void OnAppleLogin();
    void SaveButtonAction();
    void ProfileImageButtonAction();

    // The password rule, shared with the profile's password change. ErrorMessage is emptied,
    // then set on failure.
    static bool ValidatePassword(const std::string& password, std::string& ErrorMessage);
    static bool IsValidEmail(const std::string& email);
    void SocialNetworkingSingUp(ESocialNetworkType type, const std::any& info);

    // Set by the template.
    LoginScreenField firstNameInputField, lastNameInputField, emailInputField, passwordInputField,
        confirmPasswordInputField, nickNameInputField;
    engine::Ref<engine::Text> warningText, titleText;
    engine::Ref<engine::GameObject> go_SignUpPanel, go_NickNamePanel;
    engine::Ref<engine::GameObject> appleButtonObject, socialbuttonsSize;
    engine::Ref<engine::GameObject> go_ProfilePicImage;
    engine::Ref<engine::Image> profileImage;

    // State.
    ELoginType loginType = ELoginType::None;
    ESocialNetworkType socialNetworkType = ESocialNetworkType::None;
    std::any userSocialData;
    SignUp signUp;
    engine::Ref<LaunchScreen> launchScreenObj;
    engine::Ref<engine::GameObject> canvasUI;

protected:
    void Start() override;
    void Update() override;

private:
    // SignUpScreen.cpp: the registration form.
    void OnRegistered(bool success, const std::string& email);
    void LoadLoginScreen(bool isExistingUser);
    void ShowWarning(const std::string& text, LoginScreenField* outlined);

    // SignUpScreenSocial.cpp: social sign-up and the nick-name step.
    void StartSocialLogin(MosvalSN provider);
    void OnSocialLogin(bool success, std::optional<TokenModel> token, SocialLoginModel model);
    void OnSocialUserDetails(bool success, std::optional<UserDetailsResponseModel> user);
    void LoadHomeView(ELoginType value);
    void OnNickNameSent(bool success, const NickNameForm::Attributes& attributes);
    void StopAttention();

    // SignUpScreenServices.cpp: the hub and the scene's landing view.
    void FindLaunchScreen();
    TopPanel* TopBar() const;
    void StartSpinner() const;
    void StopSpinner() const;
    void TapSound() const;
    void ShowLandingPanel() const;
    void OpenLoginPanel() const;

    LoginScreenKeyboard _keyboard;
    engine::Subscription _signedUp;
};

}  // namespace game
