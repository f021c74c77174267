/*
 * Drives the log-in panel: it checks the e-mail form, signs in, stores the token, fetches the
 * user's record and hands that to the routing. The same controls also serve the forgot-password
 * form, and the main button's caption is the state that tells the two forms apart. On start a
 * stored token may skip the form and lead to the nick-name step or the new-user path. Replies come
 * back through coroutines or the main-thread queue, so the panel is touched only while it still
 * exists.
 */
#include "src/signin/login/LoginScreen.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/routing/AndroidBack.h"
#include "src/core/routing/BackKey.h"
#include "src/core/services/Session.h"
#include "src/net/APIHandler.h"
#include "src/base/MainThreadQueue.h"
#include "src/signin/login/LoginScreenFiles.h"

#include "engine/formats/Regex.h"
#include "engine/tasks/Reply.h"
#include "engine/tasks/TaskScheduler.h"

#include <utility>

namespace game {

namespace {

// A local part of word characters, hyphens and dots, then the domain, whose last part is two to
// four letters or one to three digits. An ending such as "info" passes, while "museum" is refused
// for its six letters.
constexpr char EMAIL_PATTERN[] =
    R"(^([\w\-.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)";
// Height of the main and cancel buttons in each form. Without the password field they move up by
// 140, from -250 to -110.
constexpr float SIGN_IN_BUTTONS_Y = -250;
constexpr float SEND_BUTTONS_Y = -110;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject().SetActive(active);
}

void SetLabel(const engine::Ref<engine::Button>& button, const std::string& label) {
    if (!button) return;
    if (auto* text = button->GetComponentInChildren<engine::Text>()) text->SetText(label);
}

// CancelButtonAction uses the caption to tell which form is open. A missing button or text gives
// an empty string, which counts as the sign-in form.
std::string LabelOf(const engine::Ref<engine::Button>& button) {
    if (!button) return {};
    const auto* text = button->GetComponentInChildren<engine::Text>();
    return text ? text->text() : std::string();
}

void SetY(const engine::Ref<engine::Button>& button, float y) {
    if (!button) return;
    auto& rt = button->transform();
    rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
}

}  // namespace

bool LoginScreen::IsValidEmail(const std::string& email) {
    // The pattern's hyphen is escaped: PCRE2 refuses a range that starts at \w, which the
    // system's engine reads as a literal hyphen.
    static const engine::Regex pattern(EMAIL_PATTERN);
    return pattern.IsMatch(email);
}

void LoginScreen::Awake() {
    SetActive(go_ProfilePicImage, false);
    _loggedIn = login.Subscribe([this](ESocialNetworkType type, const std::any& info) { SocialNetworkingLoggedIn(type, info); });
}

// A dialog over the panel (a warning of the form, a reply's error) is closed first, so that
// none stays behind over the landing view.
void LoginScreen::OnEnable() {
    // Held only while the panel is enabled: OnDisable releases it, so a hidden panel does not take
    // the back key.
    _back = BackKey::Register(BackRow::LoginScreen, [this] {
        if (!AndroidBack::CloseDialog()) CancelButtonAction();
    });
}

void LoginScreen::OnDisable() { _back.Release(); }

void LoginScreen::Start() {
    SetActive(appleButtonObject, false);
    if (socialbuttonsSize) socialbuttonsSize->transform().SetSizeDelta({800, 100});
    AnalyticsManager::FirePage("LOGIN", "");
    StopSpinner();

    emailInputField.KeepPlaceholder();
    passwordInputField.KeepPlaceholder();
    nickNameInputField.KeepPlaceholder();
    FindLaunchScreen();
    if (newUserButton) {
        newUserButton->onClick.Add([this] { NewUserButtonAction(true); });
    }

    if (warningText) warningText->gameObject().SetActive(false);
    emailInputField.SetOutline(false);
    nickNameInputField.SetOutline(false);
    SetActive(go_NickNamePanel, false);

    HandTopBarToScreenManager();
    // Comes last because it may open the nick-name panel, which the set-up above has just hidden.
    DecideFromStoredToken();
}

void LoginScreen::DecideFromStoredToken() {
    if (!LoginScreenFiles::TokenExists()) return;
    const std::optional<TokenModel> token = LoginScreenFiles::ReadToken();
    const GameServices& services = GameServices::Current();
    // Without both the token and a loaded user record there is nothing to decide on, and the plain
    // log-in form stays.
    if (!token || !services.user()) return;
    const UserDetailsResponseModel& user = *services.user();
    // A value of 1 needs only a session that is not a guest's; a value of 0 also needs a token
    // marked as logged in and signed up. Other values, and guests, keep the log-in form.
    if (user.on_boarding_v2 == 1 && !token->isGuestGameSession) {
        OpenNickNameStep(token->eLoginType, token->eSocialNetworkType);
    } else if (user.on_boarding_v2 == 0 && !token->isGuestGameSession && token->isLoggedIn && token->isSignedUp) {
        if (user.nick_name.empty()) {
            // The nick name is asked for first. A user with a name but no favourite team goes on
            // to the new-user path, and one with both stays on this panel.
            OpenNickNameStep(token->eLoginType, token->eSocialNetworkType);
        } else if (user.fav_team.empty()) {
            // False here, where the panel's own button passes true: the token that led to this
            // decision is not to be deleted.
            NewUserButtonAction(false);
        }
    }
}

void LoginScreen::OpenNickNameStep(ELoginType type, ESocialNetworkType network) {
    SetActive(go_NickNamePanel, true);
    SetActive(go_LoginPanel, false);
    SetActive(go_SocialMediaPanel, false);
    // Remembered with the panel, since the nick-name step completes an account of this log-in type
    // and network.
    loginType = type;
    socialNetworkType = network;
}

void LoginScreen::LoginOrSendButtonAction(const std::string& label) {
    TapSound();
    // Any caption other than the log-in one is treated as the forgot-password form's send.
    if (label == LOG_IN_LABEL) {
        OnClickLogin();
    } else {
        ForgotPasswordSendButtonAction();
    }
}

void LoginScreen::OnClickLogin() {
    const std::string email = emailInputField.Text();
    const std::string password = passwordInputField.Text();
    if (email.empty() || password.empty()) {
        ShowWarning("All fields are mandatory.");
        (email.empty() ? emailInputField : passwordInputField).SetOutline(true);
        return;
    }
    if (!IsValidEmail(email)) {
        ShowWarning("Please enter a valid email");
        return;
    }
    const GameServices& services = GameServices::Current();
    // Tested before the spinner starts, so that a missing service does not leave it turning.
    if (!services.api()) return;
    StartSpinner();
    EmailLoginModel model;
    model.username = email;
    model.password = password;
    engine::StartCoroutine(*this, EmailLogin(std::move(model)));
}

// The log-in, then the user's details; each answer is taken up on a frame of the main thread.
engine::Task LoginScreen::EmailLogin(EmailLoginModel model) {
    auto login = engine::Reply<bool, std::optional<TokenModel>>{[model](auto done) {
        APIHandler* api = GameServices::Current().api();
        // The reply is completed even without a service. Otherwise the coroutine would wait for
        // good, and the failure path that stops the spinner would not run.
        if (!api) return done(false, std::nullopt);
        api->UserLogin(model, true, std::move(done));
    }};
    auto [success, token] = co_await login;  // the task stops with the screen
    if (!AcceptEmailToken(success, std::move(token))) co_return;
    auto details = engine::Reply<bool, std::optional<UserDetailsResponseModel>, bool>{[](auto done) {
        // Fetched again instead of kept from the log-in, as the services may have changed while
        // the first answer was awaited.
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, std::nullopt, true);
        api->GetUserDetails(true, std::move(done));
    }};
    auto [ok, user, isTimeout] = co_await details;
    OnEmailUserDetails(ok, std::move(user));
}

bool LoginScreen::AcceptEmailToken(bool success, std::optional<TokenModel> token) {
    const GameServices& services = GameServices::Current();
    if (!success || !token || !services.api()) {
        AnalyticsManager::FireAnalyticsEvent("Login", nlohmann::ordered_json::object());
        StopSpinner();
        return false;
    }
    // The server's token is completed with what this panel knows before it is stored.
    // DecideFromStoredToken reads these two flags on a later start, and the cleared guest id
    // detaches the token from a guest account.
    token->isLoggedIn = true;
    token->isSignedUp = true;
    token->guestId.clear();
    token->email = emailInputField.Text();
    token->eLoginType = ELoginType::Email;
    token->eSocialNetworkType = ESocialNetworkType::None;
    // Written before the session is told, so whatever reacts to the news can already read the new
    // token.
    services.api()->WriteToken(*token);
    Session::Current().TokenReceived();
    // Kept from a second log-in while the first one's details are on their way.
    if (rt_LoginButton) rt_LoginButton->SetInteractable(false);
    return true;
}

void LoginScreen::OnEmailUserDetails(bool success, std::optional<UserDetailsResponseModel> user) {
    const GameServices& services = GameServices::Current();
    // The token stored by AcceptEmailToken is left in place here; only the form is reset for
    // another try.
    if (!success || !user || !services.data()) {
        emailInputField.Clear();
        passwordInputField.Clear();
        // The user may try again: the button comes back with the emptied form.
        if (rt_LoginButton) rt_LoginButton->SetInteractable(true);
        StopSpinner();
        return;
    }
    // Stored before routing, so whatever RouteUser opens can already find the record.
    services.data()->userDataModel = *user;
    RouteUser(*user, ELoginType::Email);
    AnalyticsManager::FireAnalyticsEvent("Login", nlohmann::ordered_json::object());
    StopSpinner();
}

void LoginScreen::ForgotPasswordButtonAction() {
    TapSound();
    ShowForgotPasswordScreen();
}

void LoginScreen::ShowForgotPasswordScreen() {
    emailInputField.Clear();
    passwordInputField.Clear();
    if (titleText) titleText->SetText("FORGOT PASSWORD");
    SetActive(go_SocialMediaPanel, false);
    SetActive(go_BottomAnimSet, false);
    SetActive(forgotPasswordButton, false);
    if (passwordInputField.input) passwordInputField.input->gameObject().SetActive(false);
    if (warningText) warningText->gameObject().SetActive(false);
    SetActive(newUserButton, false);
    // Besides moving the buttons, the new caption switches the panel's state: from here on cancel
    // returns to the sign-in form instead of closing the panel.
    SetMainButtons(SEND_LABEL, SEND_BUTTONS_Y);
    emailInputField.SetOutline(false);
    passwordInputField.SetOutline(false);
}

void LoginScreen::ForgotPasswordSendButtonAction() {
    const std::string email = emailInputField.Text();
    if (email.empty() || !IsValidEmail(email)) {
        emailInputField.SetOutline(true);
        return;
    }
    const GameServices& services = GameServices::Current();
    if (!services.api()) return;
    // The answer may arrive off the main thread, so the form is reset through the queue, and the
    // reference is checked only there, when the reset runs. On failure the form stays as it is,
    // with the address still typed in.
    services.api()->ForgotPassword(email, [self = engine::Ref(this)](bool success) {
        if (!success) return;
        MainThreadQueue::Enqueue([self] {
            if (self) self->ResetToDefaults();
        });
    });
}

// Undoes ShowForgotPasswordScreen step by step; a control hidden there has to be shown again here.
// Both fields are emptied, so an address typed for the reset is not carried over to the log-in.
void LoginScreen::ResetToDefaults() {
    if (titleText) titleText->SetText("SIGN IN");
    SetActive(go_SocialMediaPanel, true);
    SetActive(go_BottomAnimSet, true);
    SetActive(forgotPasswordButton, true);
    if (passwordInputField.input) passwordInputField.input->gameObject().SetActive(true);
    SetActive(newUserButton, true);
    emailInputField.SetOutline(false);
    SetMainButtons(LOG_IN_LABEL, SIGN_IN_BUTTONS_Y);
    emailInputField.Clear();
    passwordInputField.Clear();
}

void LoginScreen::SetMainButtons(const std::string& label, float y) {
    SetLabel(rt_LoginButton, label);
    SetY(rt_LoginButton, y);
    SetY(rt_CancelButton, y);
}

void LoginScreen::CancelButtonAction() {
    TapSound();
    // Cancel goes back one level at a time: from the forgot-password form to the sign-in form, and
    // from there to the landing view.
    if (LabelOf(rt_LoginButton) == SEND_LABEL) {
        ResetToDefaults();
        return;
    }
    // The landing view is shown before this panel is destroyed, so the screen is not left empty
    // and the panel's own references are still good.
    ShowLandingPanel();
    engine::Destroy(&gameObject());
}

void LoginScreen::ShowWarning(const std::string& text) {
    if (!warningText) return;
    warningText->SetText(text);
    warningText->gameObject().SetActive(true);
}

void LoginScreen::Update() {
    LoginScreenField* fields[] = {&emailInputField, &passwordInputField, &nickNameInputField};
    bool anyFocused = false;
    for (LoginScreenField* field : fields) {
        // A field on a hidden panel is skipped, so the nick-name field takes no part until its
        // step is open.
        if (!field->input || !field->input->gameObject().activeInHierarchy()) continue;
        // Refresh also tells whether the field is in use. Only then is the warning hidden, the
        // avatar hint stopped for the nick-name field, and the panel moved clear of the keyboard.
        if (!field->Refresh()) continue;
        anyFocused = true;
        if (warningText && warningText->gameObject().activeSelf()) warningText->gameObject().SetActive(false);
        if (field == &nickNameInputField) StopAttention();
        _keyboard.MoveKeyBoardUp(transform(), field->input->transform(), canvasUI.get());
    }
    // Runs on each frame without a focused field and lets the panel return to its resting place.
    // It stands after the loop because a single field in use is enough to keep the panel raised.
    if (!anyFocused) _keyboard.Rest(transform());
}

}  // namespace game
