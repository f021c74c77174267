/*
 * Runs the e-mail registration form of the sign-up panel. A tap on sign-up checks the fields in
 * turn, sends the registration and, when the answer is good, leaves for the log-in panel through
 * the landing view. Update watches the fields between taps, raising and hiding the one warning
 * text and moving the panel for the keyboard. The social sign-up and nick-name step belong to the
 * same class and share that warning text, the spinner and the outlines.
 */
#include "src/signin/signup/SignUpScreen.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/core/services/AppStart.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/base/PasswordRule.h"
#include "src/signin/login/LoginScreen.h"
#include "src/signin/login/LoginScreenFiles.h"

#include "engine/core/World.h"
#include "engine/formats/Utf8.h"

#include <utility>

namespace game {

namespace {

constexpr engine::Vector2 REGISTRATION_WARNING_POSITION{0, -352};

}  // namespace

bool SignUpScreen::ValidatePassword(const std::string& password, std::string& ErrorMessage) {
    return ValidatePasswordText(password, ErrorMessage);
}

// Uses the log-in panel's rule, so both panels accept the same addresses.
bool SignUpScreen::IsValidEmail(const std::string& email) { return LoginScreen::IsValidEmail(email); }

void SignUpScreen::Start() {
    if (appleButtonObject) appleButtonObject->SetActive(false);
    if (socialbuttonsSize) socialbuttonsSize->transform().SetSizeDelta({800, 100});
    AnalyticsManager::FirePage("SIGNUP", "");
    AnalyticsManager::FireActivity("SignUp");
    if (go_ProfilePicImage) go_ProfilePicImage->SetActive(false);
    // StartSocialLogin hands signUp to the networking manager, and what is raised on it arrives
    // here. The subscription is kept in a member so that it lasts as long as the panel.
    _signedUp = signUp.Subscribe([this](ESocialNetworkType type, const std::any& info) { SocialNetworkingSingUp(type, info); });
    StopSpinner();
    for (LoginScreenField* field : {&firstNameInputField, &lastNameInputField, &emailInputField, &passwordInputField,
                                    &confirmPasswordInputField, &nickNameInputField}) {
        field->KeepPlaceholder();
        field->SetOutline(false);
    }
    if (go_NickNamePanel) go_NickNamePanel->SetActive(false);
    if (warningText) warningText->gameObject().SetActive(false);
    // StartSpinner, ShowLandingPanel and OpenLoginPanel read launchScreenObj, so it has to be
    // looked up before a button is used.
    FindLaunchScreen();
}

void SignUpScreen::SignUpButtonAction() {
    // The nick-name step moves the same text to a place of its own, so the position is set again
    // on each tap.
    if (warningText) warningText->transform().SetAnchoredPosition(REGISTRATION_WARNING_POSITION);
    TapSound();
    const std::string& email = emailInputField.Text();
    const std::string& password = passwordInputField.Text();
    const std::string& confirmation = confirmPasswordInputField.Text();
    std::string passwordMessage;
    // The checks end at the first failure, so a tap gives one warning for one field. With a bad
    // e-mail and an empty password, only the e-mail is reported. The spinner has not started yet,
    // so these returns have nothing to stop.
    if (email.empty() || !IsValidEmail(email)) return ShowWarning("Please enter a valid email", &emailInputField);
    if (!ValidatePassword(password, passwordMessage)) return ShowWarning(passwordMessage, &passwordInputField);
    if (confirmation.empty()) return ShowWarning("Please confirm password", &confirmPasswordInputField);
    if (confirmation != password)
        return ShowWarning("Password doesn't match with confirm password", &confirmPasswordInputField);
    if (firstNameInputField.Text().empty() || lastNameInputField.Text().empty()) {
        // When both names are empty the first name gets the outline.
        LoginScreenField* firstEmpty = firstNameInputField.Text().empty() ? &firstNameInputField : &lastNameInputField;
        return ShowWarning("All fields are manadatory", firstEmpty);
    }

    const GameServices& services = GameServices::Current();
    if (!services.api()) return;
    StartSpinner();
    RegisterModel model;
    model.firstName = firstNameInputField.Text();
    model.secondName = lastNameInputField.Text();
    model.email = email;
    model.password = password;
    model.guestId = LoginScreenSocialInfo::StoredGuestId();
    // The answer is handed to the main thread before it touches the panel. The panel may be gone
    // by the time the queued work runs, so self is tested there and not earlier.
    services.api()->RegisterUser(model, true, [self = engine::Ref(this), email](bool success) {
        MainThreadQueue::Enqueue([self, success, email] {
            if (self) self->OnRegistered(success, email);
        });
    });
}

// Both outcomes are reported and both stop the spinner. After a failure the panel stays open with
// the fields as typed, so the user can try again.
void SignUpScreen::OnRegistered(bool success, const std::string& email) {
    const GameServices& services = GameServices::Current();
    AnalyticsManager::FireAnalyticsEvent(
        "SignUp", {{"SignUpThrough", "Email"}, {"Email", email}, {"Status", success ? "Success" : "Fail"}});
    StopSpinner();
    if (!success || !AppStart::Current().HostRuns()) return;
    if (std::optional<TokenModel> token = LoginScreenFiles::ReadToken(); token && GameServices::Current().api()) {
        token->isSignedUp = true;
        services.api()->WriteToken(*token);
    }
    Session::Current().TokenReceived();
    LoadLoginScreen(true);
}

// The landing panel is shown first and the log-in panel is then opened through it. The panel
// destroys itself last, because the calls before that still use its launchScreenObj.
void SignUpScreen::LoadLoginScreen(bool isExistingUser) {
    LoginScreenFiles::DeleteToken();
    TapSound();
    ShowLandingPanel();
    if (isExistingUser) OpenLoginPanel();
    engine::Destroy(&gameObject());
}

void SignUpScreen::ExistingUserButtonAction() {
    LoginScreenFiles::DeleteLinkToken();
    TapSound();
    StartSpinner();
    LoadLoginScreen(true);
}

void SignUpScreen::CancelButtonAction() {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "SIGN UP";
    model.description = "Do you want to go back?";
    model.buttonTitles = {"CANCEL", "OK"};
    model.alertType = AlertType::Confirmation;
    model.path = AlertViewController::ALERT_VIEW_PATH;
    // Captures nothing from the panel, so the answer works even if the panel has gone, and the
    // scene controller is looked up at the moment of the tap.
    model.buttonTapped = [](bool ok) {
        if (!ok) return;
        if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(SceneType::HomeScene);
    };
    alerts->CreateAlert(std::move(model), false);
}

// The field is outlined even when the panel has no warning text. A null field shows the message
// alone, as for a missing avatar.
void SignUpScreen::ShowWarning(const std::string& text, LoginScreenField* outlined) {
    if (outlined) outlined->SetOutline(true);
    if (!warningText) return;
    warningText->SetText(text);
    warningText->gameObject().SetActive(true);
}

// Checks the fields on each update. A focused field hides the warning and may raise one about the
// field before it: entering the password with a bad e-mail brings the e-mail warning back in the
// same pass. A field without focus is judged only once it holds text, so an untouched form shows
// no warning.
void SignUpScreen::Update() {
    LoginScreenField* fields[] = {&firstNameInputField, &lastNameInputField, &emailInputField,
                                  &passwordInputField, &confirmPasswordInputField, &nickNameInputField};
    std::string message;
    bool anyFocused = false;
    for (LoginScreenField* field : fields) {
        // Passes over fields that are unset or sit under an inactive object, such as those of a
        // hidden step.
        if (!field->input || !field->input->gameObject().activeInHierarchy()) continue;
        if (field->Refresh()) {
            anyFocused = true;
            if (warningText && warningText->gameObject().activeSelf()) warningText->gameObject().SetActive(false);
            _keyboard.MoveKeyBoardUp(transform(), field->input->transform(), canvasUI.get());
            if (field == &passwordInputField && !IsValidEmail(emailInputField.Text()))
                ShowWarning("Please enter a valid email", &emailInputField);
            if (field == &confirmPasswordInputField && !ValidatePassword(passwordInputField.Text(), message))
                ShowWarning(message, &passwordInputField);
            if (field == &nickNameInputField) StopAttention();
            continue;
        }
        if (field == &emailInputField && !field->Text().empty() && !IsValidEmail(field->Text()))
            ShowWarning("Please enter a valid email", field);
        if (field == &passwordInputField && !field->Text().empty() && !ValidatePassword(field->Text(), message))
            ShowWarning(message, field);
    }
    // Decided after the loop, since one focused field is enough to keep the panel raised.
    if (!anyFocused) _keyboard.Rest(transform());
}

}  // namespace game
