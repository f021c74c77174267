// The sign-up panel's social sign-up and its nick-name step.
#include "src/signin/signup/SignUpScreen.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Session.h"
#include "src/core/services/AppStart.h"
#include "src/net/APIHandler.h"
#include "src/signin/SignInPanelFrame.h"
#include "src/base/MainThreadQueue.h"
#include "src/signin/networks/LoginScreenSocialInfo.h"

#include <utility>

namespace game {

namespace {

// Place of the shared warning text during the nick-name step, lower than on the registration form.
constexpr engine::Vector2 SIGN_UP_NICK_NAME_WARNING_POSITION{0, -470};

bool IsSignUpProvider(ESocialNetworkType type) {
    return type == ESocialNetworkType::Facebook || type == ESocialNetworkType::GPlus ||
           type == ESocialNetworkType::Apple;
}

}  // namespace

// Takes the provider's answer and starts a chain: log in on the server, store the token, fetch the
// user's details, then either change scene or open the nick-name step. The spinner started with
// the provider's button runs through the chain, so each early exit has to stop it.
void SignUpScreen::SocialNetworkingSingUp(ESocialNetworkType type, const std::any& info) {
    socialNetworkType = type;
    const GameServices& services = GameServices::Current();
    // An empty info means the provider gave no account data, so nothing is sent.
    if (!info.has_value() || !services.api()) {
        StopSpinner();
        return;
    }
    SocialLoginModel model;
    if (IsSignUpProvider(type)) {
        model = LoginScreenSocialInfo::LoginModelFor(type, info, LoginScreenSocialInfo::StoredGuestId());
        if (LoginScreenSocialInfo::HasPictureImage(type, info)) {
            const std::string url = LoginScreenSocialInfo::PictureURLOf(type, info);
            // SaveButtonAction looks at this same field to decide whether an avatar has been
            // chosen.
            if (services.user()) services.user()->profile_picture = url;
            MediaCache::Current().SetProfilePic(url, type, [self = engine::Ref(this)](std::shared_ptr<engine::Sprite> sprite) {
                // A null sprite leaves the present picture in place.
                if (self && sprite && self->profileImage) self->profileImage->SetSprite(std::move(sprite));
            });
        }
        // Kept for later steps: OnSocialLogin and LoadHomeView read the account's names from it.
        userSocialData = info;
    }
    // The model is captured by value because OnSocialLogin fills gaps in the token from it, long
    // after this call has returned.
    services.api()->UserLogin(model, [self = engine::Ref(this), model](bool success, std::optional<TokenModel> token) {
        MainThreadQueue::Enqueue([self, success, token = std::move(token), model]() mutable {
            if (self) self->OnSocialLogin(success, std::move(token), std::move(model));
        });
    });
}

void SignUpScreen::OnSocialLogin(bool success, std::optional<TokenModel> token, SocialLoginModel model) {
    const GameServices& services = GameServices::Current();
    const std::string through = LoginScreenSocialInfo::AnalyticsName(socialNetworkType);
    if (!success || !token || !services.api()) {
        AnalyticsManager::FireAnalyticsEvent("SignUp", {{"Status", "Fail"}, {"SignUpThrough", through}});
        StopSpinner();
        return;
    }
    // The token is completed before it is written: the guest id is dropped and the social
    // account's type recorded. Names sent by the server win, and the provider's names only fill
    // empty ones; a token with a first name but no last name takes just the last name from the
    // model.
    token->isLoggedIn = true;
    token->guestId.clear();
    token->isSignedUp = true;
    token->email = model.username;
    if (token->firstName.empty()) token->firstName = model.firstName;
    if (token->lastName.empty()) token->lastName = model.lastName;
    token->eLoginType = ELoginType::Social;
    token->eSocialNetworkType = socialNetworkType;
    services.api()->WriteToken(*token);
    // Called only after the completed token has been written.
    Session::Current().TokenReceived();
    nlohmann::ordered_json parameters = {{"SignUpThrough", through}};
    const auto names = LoginScreenSocialInfo::NamesOf(socialNetworkType, userSocialData);
    // Email is added only when the provider gave one, so the event has no empty entry.
    if (names && !names->email.empty()) parameters["Email"] = names->email;
    parameters["Status"] = "Success";
    AnalyticsManager::FireAnalyticsEvent("SignUp", parameters);
    services.api()->GetUserDetails(true, [self = engine::Ref(this)](bool ok, std::optional<UserDetailsResponseModel> user, bool) {
        if (self) self->OnSocialUserDetails(ok, std::move(user));
    });
}

void SignUpScreen::OnSocialUserDetails(bool success, std::optional<UserDetailsResponseModel> user) {
    const GameServices& services = GameServices::Current();
    if (!success || !user || !services.data()) {
        StopSpinner();
        return;
    }
    services.data()->userDataModel = *user;
    // Only a record whose source is "Guest" and which has a nick name goes on to the nick-name
    // step. Any other leaves at once: without a favourite team to the login scene, otherwise to
    // home.
    if (user->nick_name.empty() || user->source != "Guest") {
        // The spinner stays until the scene changes.
        if (SceneController* scenes = NavigationServices::Current().sceneController())
            scenes->SwitchScene(user->fav_team.empty() ? SceneType::LoginScene : SceneType::HomeScene);
        return;
    }
    // LoadHomeView goes ahead only for Social, so this has to be set before the save button can
    // work.
    loginType = ELoginType::Social;
    if (go_NickNamePanel) go_NickNamePanel->SetActive(true);
    if (go_SignUpPanel) go_SignUpPanel->SetActive(false);
    AnalyticsManager::FirePage("NICK_NAME", "");
    StopSpinner();
}

// Asks for the nick name first and the avatar second, one warning per tap. The warning is moved
// before it is shown, as the registration form may have left it elsewhere. The spinner starts only
// when both are present.
void SignUpScreen::SaveButtonAction() {
    if (nickNameInputField.Text().empty()) {
        if (warningText) warningText->transform().SetAnchoredPosition(SIGN_UP_NICK_NAME_WARNING_POSITION);
        ShowWarning("Nick name shouldn't be empty", &nickNameInputField);
        return;
    }
    const GameServices& services = GameServices::Current();
    const bool hasPicture = services.user() &&
                            !services.user()->profile_picture.empty();
    if (!hasPicture) {
        if (warningText) warningText->transform().SetAnchoredPosition(SIGN_UP_NICK_NAME_WARNING_POSITION);
        // Stays on until StopAttention hides it, when the nick-name field gets focus or the avatar
        // is tapped.
        if (go_ProfilePicImage) go_ProfilePicImage->SetActive(true);
        ShowWarning("Choose your avatar image to proceed", nullptr);
        return;
    }
    StartSpinner();
    LoadHomeView(loginType);
}

// Update calls this on each pass while the nick-name field has focus, so it has to be harmless
// when repeated; the activeSelf test avoids switching off an object that is already off.
void SignUpScreen::StopAttention() {
    if (go_ProfilePicImage && go_ProfilePicImage->activeSelf()) go_ProfilePicImage->SetActive(false);
    if (profileImage) profileImage->SetColor(engine::Color::White());
}

void SignUpScreen::ProfileImageButtonAction() {
    StopAttention();
    SignInPanelFrame::OpenAvatarPicker(*this, profileImage, nullptr);
}

void SignUpScreen::LoadHomeView(ELoginType value) {
    const GameServices& services = GameServices::Current();
    if (value != ELoginType::Social || !services.api()) {
        StopSpinner();
        return;
    }
    // Works on a copy, or on an empty record when there is no user, so building the form leaves
    // the stored user unchanged.
    const UserDetailsResponseModel user =
        services.user() ? *services.user() : UserDetailsResponseModel{};
    const auto attributes = NickNameForm::SignUpSocialAttributes(
        nickNameInputField.Text(), LoginScreenSocialInfo::NamesOf(socialNetworkType, userSocialData), user);
    // The attributes travel with the callback, so the record stored after success is built from
    // exactly what was sent.
    services.api()->UpdateUserDetails(NickNameForm::Form(attributes), {}, "", "", true,
                                       [self = engine::Ref(this), attributes](bool success) {
                                           if (self) self->OnNickNameSent(success, attributes);
                                       });
}

// The local record is replaced only once the server has accepted the change, so a failed save
// leaves it as it was and the step stays open. On success the spinner is not stopped here, as the
// scene is about to change.
void SignUpScreen::OnNickNameSent(bool success, const NickNameForm::Attributes& attributes) {
    const GameServices& services = GameServices::Current();
    if (!success || !AppStart::Current().HostRuns()) {
        StopSpinner();
        return;
    }
    if (services.data()) services.data()->userDataModel = NickNameForm::RecordFrom(attributes, true);
    if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(SceneType::HomeScene);
}

}  // namespace game
