/*
 * Builds the log-in panel's object tree in code and registers the builder under the screen's
 * template path. The LoginScreen component goes on the root first; the form, social row, nick-name
 * step and warning text follow, and their parts are stored in its fields. Those fields are how the
 * screen's methods reach the elements. Click handlers hold a Ref to the screen and test it before
 * calling its action.
 */
#include "src/signin/login/LoginScreenTemplate.h"

#include "src/signin/login/LoginScreen.h"
#include "src/signin/SignInFormLook.h"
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

// A box anchored to the parent's centre, with y counted from the middle: At(600, 900, 140) reaches
// from 530 to 670.
engine::Layout At(float y, float width = 800, float height = 110) {
    return engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {width, height});
}

using signin_look::Field;

engine::GameObject& BuildLoginPanel(engine::TemplateBuilder& b) {
    using Type = engine::InputField::ContentType;
    auto& root = b.Panel("LoginPanel", engine::Stretch());
    signin_look::Backdrop(root.AddComponent<engine::Image>());
    auto& screen = root.AddComponent<LoginScreen>();
    // The handlers below outlive this function, so they copy this Ref instead of capturing the
    // local reference.
    const engine::Ref<LoginScreen> self(&screen);
    screen.titleText = &b.Text(root, "TitleText", "SIGN IN", At(600, 900, 140));
    signin_look::Title(*screen.titleText);

    auto& form = b.Panel(root, "Form", engine::Stretch());
    screen.go_LoginPanel = &form;
    screen.emailInputField = Field(b, form, "EmailInputField", "Email", {0, 300}, Type::EmailAddress);
    screen.passwordInputField = Field(b, form, "PasswordInputField", "Password", {0, 160}, Type::Password);
    auto& forgot = b.Button(form, "ForgotPasswordButton", "FORGOT PASSWORD?", At(50, 500, 80));
    forgot.onClick.Add([self] { if (self) self->ForgotPasswordButtonAction(); });
    screen.forgotPasswordButton = &forgot;
    // Log-in and cancel are 380 wide and centred at x 200 and -200, which leaves 20 between them.
    auto& login = b.Button(form, "LoginButton", LoginScreen::LOG_IN_LABEL, engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -250}, {380, 120}));
    engine::Ref<engine::Button> loginRef(&login);
    login.onClick.Add([self, loginRef] {
        if (!self || !loginRef) return;
        // The label is read at the click, not while building, so a text changed later reaches the
        // action. A button without a label passes an empty string.
        const auto* label = loginRef->GetComponentInChildren<engine::Text>();
        self->LoginOrSendButtonAction(label ? label->text() : std::string());
    });
    screen.rt_LoginButton = &login;
    auto& cancel = b.Button(form, "CancelButton", "CANCEL", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -250}, {380, 120}));
    cancel.onClick.Add([self] { if (self) self->CancelButtonAction(); });
    screen.rt_CancelButton = &cancel;
    screen.newUserButton = &b.Button(form, "NewUserButton", "NEW USER? PLAY NOW", At(-400, 600, 100));
    signin_look::Actions(login, {&cancel});
    signin_look::Link(forgot);
    signin_look::Link(*screen.newUserButton);

    // A sibling of the form, not a child, so either can be switched on or off without the other.
    auto& social = b.Panel(root, "SocialMediaPanel", engine::Stretch());
    screen.go_SocialMediaPanel = &social;
    const signin_look::SocialButtonRow buttons = signin_look::SocialButtons(b, social, At(-600, 800, 100));
    screen.socialbuttonsSize = buttons.container;
    buttons.facebook->onClick.Add([self] { if (self) self->OnFBLogin(); });
    buttons.google->onClick.Add([self] { if (self) self->OnGPlusLogin(); });
    buttons.apple->onClick.Add([self] { if (self) self->OnAppleLogin(); });
    screen.appleButtonObject = &buttons.apple->gameObject();

    screen.go_BottomAnimSet = &b.Image(root, "BottomAnimSet", Theme::Surface, engine::BottomBand(160)).gameObject();

    // Covers the same area as the form, and its buttons take the same two places at y -250, so the
    // two panels would overlap if both were shown.
    auto& nick = b.Panel(root, "NickNamePanel", engine::Stretch());
    screen.go_NickNamePanel = &nick;
    auto& avatar = b.Button(nick, "ProfileImageButton", "", At(250, 260, 260));
    avatar.onClick.Add([self] { if (self) self->ProfileImageButtonAction(); });
    // The button's own image serves as the avatar picture, which is why its label is empty. Social
    // sign-in and the avatar picker both work on this image.
    screen.profileImage = avatar.GetComponent<engine::Image>();
    // The marker SaveButtonAction shows when no avatar is chosen and StopAttention hides again.
    screen.go_ProfilePicImage = &signin_look::AvatarAttention(b, avatar);
    screen.nickNameInputField = Field(b, nick, "NickNameInputField", "Nick name", {0, 0}, Type::Standard);
    auto& save = b.Button(nick, "SaveButton", "SAVE", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -250}, {380, 120}));
    save.onClick.Add([self] { if (self) self->SaveButtonAction(); });
    screen.saveButton = &save;
    auto& nickCancel = b.Button(nick, "CancelButton", "CANCEL", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -250}, {380, 120}));
    // Calls the same action as the form's cancel button.
    nickCancel.onClick.Add([self] { if (self) self->CancelButtonAction(); });
    screen.CancelButton = &nickCancel;
    signin_look::Actions(save, {&nickCancel});
    signin_look::AvatarButton(avatar);

    // A child of the root, so it stays available whether the form or the nick-name step is
    // showing. It starts empty, and SaveButtonAction moves it lower for its own warnings.
    auto& warning = b.Text(root, "WarningText", "", At(-160, 900, 80));
    signin_look::Warning(warning);
    screen.warningText = &warning;
    return root;
}

}  // namespace

// Has to run before the panel is first requested by that path.
void RegisterLoginScreenTemplate() {
    engine::Resources::RegisterTemplate(LoginScreen::TEMPLATE_PATH, BuildLoginPanel);
}

}  // namespace game
