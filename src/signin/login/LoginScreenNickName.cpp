// The log-in panel's nick-name step: checks, the avatar choice and the user-details form.
#include "src/signin/login/LoginScreen.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/services/AppStart.h"
#include "src/net/APIHandler.h"
#include "src/signin/InstallReferral.h"
#include "src/signin/SignInPanelFrame.h"
#include "src/signin/login/LoginScreenFiles.h"
#include <optional>
#include <utility>

namespace game {

namespace {

// Below the save and cancel buttons, which the template centres at y -250 with a height of 120.
// The text itself starts out at -160.
constexpr engine::Vector2 NICK_NAME_WARNING_POSITION{0, -470};

}  // namespace

// Checks the name before the avatar and stops at the first failure, so one warning shows at a
// time. The form is sent once both are present.
void LoginScreen::SaveButtonAction() {
    if (nickNameInputField.Text().empty()) {
        if (warningText) warningText->transform().SetAnchoredPosition(NICK_NAME_WARNING_POSITION);
        ShowWarning("Nick name should not be empty");
        nickNameInputField.SetOutline(true);
        return;
    }
    if (selectedProfilePic.empty()) {
        if (warningText) warningText->transform().SetAnchoredPosition(NICK_NAME_WARNING_POSITION);
        if (go_ProfilePicImage) go_ProfilePicImage->SetActive(true);
        ShowWarning("Choose your avatar image to proceed");
        return;
    }
    LoadHomeView(loginType);
}

// Ends the prompt for an avatar: hides the marker that SaveButtonAction turned on and sets the
// tint to white, which shows the sprite in its own colours.
void LoginScreen::StopAttention() {
    if (go_ProfilePicImage && go_ProfilePicImage->activeSelf()) go_ProfilePicImage->SetActive(false);
    if (profileImage) profileImage->SetColor(engine::Color::White());
}

void LoginScreen::ProfileImageButtonAction() {
    StopAttention();
    // The chosen name lands in selectedProfilePic, which SaveButtonAction tests and the social
    // route sends as the profile picture.
    SignInPanelFrame::OpenAvatarPicker(*this, profileImage, [this](const std::string& name) { selectedProfilePic = name; });
}

void LoginScreen::LoadHomeView(ELoginType value) {
    if (value == ELoginType::Email) {
        SendEmailNickName();
    } else if (value == ELoginType::Social) {
        SendSocialNickName();
    }
}

void LoginScreen::SendEmailNickName() {
    const GameServices& services = GameServices::Current();
    const std::optional<TokenModel> token = LoginScreenFiles::ReadToken();
    // The names and the e-mail come from the stored token, so without it there is nothing to send.
    if (!services.api() || !token) return;
    // With no user record, a default one supplies the onboarding values and the coins.
    const UserDetailsResponseModel user =
        services.user() ? *services.user() : UserDetailsResponseModel{};
    const auto attributes =
        NickNameForm::EmailAttributes(nickNameInputField.Text(), *token, user, LoginScreenFiles::ReadLinkToken());
    // The attributes are captured by copy, as OnNickNameSent builds the local record from them
    // after the reply.
    services.api()->UpdateUserDetails(NickNameForm::Form(attributes), {}, "", "", true,
                                       [self = engine::Ref(this), attributes](bool success) {
                                           if (self) self->OnNickNameSent(success, attributes, false);
                                       });
}

void LoginScreen::SendSocialNickName() {
    const GameServices& services = GameServices::Current();
    if (!services.api()) return;
    // The stored token only stands in when the network's profile gives no names object.
    auto attributes = NickNameForm::LoginSocialAttributes(
        nickNameInputField.Text(), LoginScreenSocialInfo::NamesOf(socialNetworkType, userSocialData),
        LoginScreenFiles::ReadToken(), selectedProfilePic);
    // The referrer goes inside the attributes for Apple, as an entry of its own for the others.
    const std::optional<std::string> referrer = ReferrerCustomerId();
    const bool apple = socialNetworkType == ESocialNetworkType::Apple;
    // Has to come before Form, which turns the attributes into text; an entry added later would
    // not be sent.
    if (referrer && apple) attributes[UserDetailsRequestKeys::referral_user] = *referrer;
    FormFields form = NickNameForm::Form(attributes);
    if (referrer && !apple) form.emplace_back(UserDetailsRequestKeys::referral_user, *referrer);
    // A record without an e-mail is completed with a new entry rather than updated.
    services.api()->GetUserDetails(true, [self = engine::Ref(this), attributes, form](
                                              bool, std::optional<UserDetailsResponseModel> user, bool) {
        if (!self) return;
        const GameServices& services = GameServices::Current();
        if (!services.api()) return;
        auto sent = [self, attributes](bool success) {
            if (self) self->OnNickNameSent(success, attributes, true);
        };
        // No user at all takes the same way as a user without an e-mail.
        if (!user || user->email_id.empty()) {
            services.api()->AddUserDetails(form, {}, "", "", true, sent);
        } else {
            services.api()->UpdateUserDetails(form, {}, "", "", true, sent);
        }
    });
}

// Ends the nick-name step for both routes. The spinner stops whatever the result, and a failure
// leaves the panel open. On success the record is rebuilt from what was sent, the panel goes and
// the next scene is chosen: home if a link token exists, otherwise a reload for social or the
// login scene for e-mail.
void LoginScreen::OnNickNameSent(bool success, const NickNameForm::Attributes& attributes, bool social) {
    StopSpinner();
    const GameServices& services = GameServices::Current();
    if (!success || !AppStart::Current().HostRuns()) return;
    if (services.data()) services.data()->userDataModel = NickNameForm::RecordFrom(attributes, social);
    // The lines after this use locals and statics only, so they do not rely on the panel's
    // members.
    engine::Destroy(&gameObject());
    SceneController* scenes = NavigationServices::Current().sceneController();
    if (LoginScreenFiles::LinkTokenExists()) {
        // Left in place, the guest's token would be sent again by a later e-mail nick-name step.
        LoginScreenFiles::DeleteLinkToken();
        if (scenes) scenes->SwitchScene(SceneType::HomeScene);
    } else if (scenes) {
        if (social) {
            scenes->ReloadScene();
        } else {
            scenes->SwitchScene(SceneType::LoginScene);
        }
    }
}

}  // namespace game
