/*
 * Builds the object tree of the sign-up screen and registers the builder under SignUpScreen's
 * template path. The root gets the SignUpScreen component first; the account form and the nick
 * name step follow as two full-size panels, with the title and a warning text directly on the
 * root. While making the controls, the builder stores the ones the component works with in its
 * fields and wires the clicks to its action methods.
 */
#include "src/signin/signup/SignUpScreenTemplate.h"

#include "src/signin/SignInFormLook.h"
#include "src/signin/signup/SignUpScreen.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Anchors and pivot are all the centre, so x and y are the distance from the parent's centre to
// the control's centre, with positive y going up.
engine::Layout SignUpScreenAt(float x, float y, float width = 800, float height = 110) {
    return engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height});
}

using signin_look::Field;

engine::GameObject& BuildSignUpPanel(engine::TemplateBuilder& b) {
    using Type = engine::InputField::ContentType;
    auto& root = b.Panel("SignUpMainPanel", engine::Stretch());
    signin_look::Backdrop(root.AddComponent<engine::Image>());
    auto& screen = root.AddComponent<SignUpScreen>();
    // The click handlers capture this reference by value and test it, so a click does nothing once
    // the reference no longer resolves.
    const engine::Ref<SignUpScreen> self(&screen);
    screen.titleText = &b.Text(root, "TitleText", "SIGN UP", SignUpScreenAt(0, 800, 900, 140));
    signin_look::Title(*screen.titleText);

    auto& form = b.Panel(root, "Form", engine::Stretch());
    screen.go_SignUpPanel = &form;
    // The five fields step down by 130 units, from 620 to 100; a field put between them means
    // moving the ones below.
    screen.firstNameInputField = Field(b, form, "FirstNameInputField", "First name", {0, 620}, Type::Name);
    screen.lastNameInputField = Field(b, form, "LastNameInputField", "Last name", {0, 490}, Type::Name);
    screen.emailInputField = Field(b, form, "EmailInputField", "Email", {0, 360}, Type::EmailAddress);
    screen.passwordInputField = Field(b, form, "PasswordInputField", "Password", {0, 230}, Type::Password);
    screen.confirmPasswordInputField = Field(b, form, "ConfirmPasswordInputField", "Confirm password", {0, 100}, Type::Password);
    // At x 200 and 380 wide this button spans 10 to 390, and CANCEL mirrors it on the left, which
    // leaves a gap of 20.
    auto& signUp = b.Button(form, "SignUpButton", "SIGN UP", SignUpScreenAt(200, -120, 380, 120));
    signUp.onClick.Add([self] { if (self) self->SignUpButtonAction(); });
    auto& cancel = b.Button(form, "CancelButton", "CANCEL", SignUpScreenAt(-200, -120, 380, 120));
    cancel.onClick.Add([self] { if (self) self->CancelButtonAction(); });
    auto& existing = b.Button(form, "ExistingUserButton", "EXISTING USER? LOG IN", SignUpScreenAt(0, -250, 700, 100));
    existing.onClick.Add([self] { if (self) self->ExistingUserButtonAction(); });
    signin_look::Actions(signUp, {&cancel});
    signin_look::Link(existing);
    const signin_look::SocialButtonRow buttons = signin_look::SocialButtons(b, form, SignUpScreenAt(0, -600, 800, 100));
    screen.socialbuttonsSize = buttons.container;
    buttons.facebook->onClick.Add([self] { if (self) self->OnFBLogin(); });
    buttons.google->onClick.Add([self] { if (self) self->OnGPlusLogin(); });
    buttons.apple->onClick.Add([self] { if (self) self->OnAppleLogin(); });
    screen.appleButtonObject = &buttons.apple->gameObject();

    // Both panels are still active when the builder returns; it doesn't choose which step is
    // shown.
    auto& nick = b.Panel(root, "NickNamePanel", engine::Stretch());
    screen.go_NickNamePanel = &nick;
    auto& avatar = b.Button(nick, "ProfileImageButton", "", SignUpScreenAt(0, 250, 260, 260));
    avatar.onClick.Add([self] { if (self) self->ProfileImageButtonAction(); });
    screen.profileImage = avatar.GetComponent<engine::Image>();
    screen.go_ProfilePicImage = &signin_look::AvatarAttention(b, avatar);
    screen.nickNameInputField = Field(b, nick, "NickNameInputField", "Nick name", {0, 0}, Type::Standard);
    auto& save = b.Button(nick, "SaveButton", "SAVE", SignUpScreenAt(0, -250, 380, 120));
    save.onClick.Add([self] { if (self) self->SaveButtonAction(); });
    style::PrimaryButton(save);
    signin_look::AvatarButton(avatar);

    // A child of the root, so that hiding either panel leaves it visible. Its top edge is at -312,
    // just under the SAVE button, which ends at -310.
    auto& warning = b.Text(root, "WarningText", "", SignUpScreenAt(0, -352, 900, 80));
    signin_look::Warning(warning);
    screen.warningText = &warning;
    return root;
}

}  // namespace

void RegisterSignUpScreenTemplate() {
    engine::Resources::RegisterTemplate(SignUpScreen::TEMPLATE_PATH, BuildSignUpPanel);
}

}  // namespace game
