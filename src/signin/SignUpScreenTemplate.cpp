/*
 * Registers a builder for the sign-up panel, which has two stages: the form, and the nick-name
 * step with its avatar. Each stage is a full-size panel of its own, while the title and the
 * warning sit on the root and serve both. The builder fills in the fields of the SignUpScreen
 * component and connects the buttons to its methods; what happens on a press is decided there.
 */
#include "src/signin/SignUpScreenTemplate.h"

#include "src/signin/SignUpScreen.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

const engine::Color PANEL_COLOUR = engine::Color::FromBytes(236, 238, 242);
const engine::Color OUTLINE_COLOUR = engine::Color::FromBytes(220, 40, 40);
const engine::Color WARNING_COLOUR = engine::Color::FromBytes(200, 30, 30);

// Places a box by its centre, measured from the parent's centre with y growing upwards. The
// default size is that of a text field.
engine::Layout At(float x, float y, float width = 800, float height = 110) {
    return engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height});
}

// An outline drawn behind the field, a little larger than it; hidden until the field is wrong.
LoginScreenField Field(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                       const std::string& placeholder, float y, engine::InputField::ContentType type) {
    LoginScreenField field;
    // The default field is 800 by 110, so 812 by 122 shows 6 on each side; a change of that
    // default has to be repeated here.
    auto& outline = b.Image(parent, name + "Outline", OUTLINE_COLOUR, At(0, y, 812, 122)).gameObject();
    outline.SetActive(false);
    field.outline = &outline;
    field.input = &b.InputField(parent, name, placeholder, At(0, y));
    field.input->SetContentType(type);
    return field;
}

engine::GameObject& BuildSignUpPanel(engine::TemplateBuilder& b) {
    using Type = engine::InputField::ContentType;
    auto& root = b.Panel("SignUpMainPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(PANEL_COLOUR);
    auto& screen = root.AddComponent<SignUpScreen>();
    // The click handlers each hold a copy and test it, so a press after the screen is destroyed
    // does nothing.
    const engine::Ref<SignUpScreen> self(&screen);
    screen.titleText = &b.Text(root, "TitleText", "SIGN UP", At(0, 800, 900, 140));

    auto& form = b.Panel(root, "Form", engine::Stretch());
    screen.go_SignUpPanel = &form;
    // The five fields step down by 130, from 620 to 100. At a height of 110 that leaves 20 between
    // fields, and 8 between their outlines when two neighbours are wrong.
    screen.firstNameInputField = Field(b, form, "FirstNameInputField", "First name", 620, Type::Name);
    screen.lastNameInputField = Field(b, form, "LastNameInputField", "Last name", 490, Type::Name);
    screen.emailInputField = Field(b, form, "EmailInputField", "Email", 360, Type::EmailAddress);
    screen.passwordInputField = Field(b, form, "PasswordInputField", "Password", 230, Type::Password);
    screen.confirmPasswordInputField = Field(b, form, "ConfirmPasswordInputField", "Confirm password", 100, Type::Password);
    // Centred at 200 and 380 wide, it spans 10 to 390; Cancel mirrors it, which leaves a gap of 20
    // in the middle.
    auto& signUp = b.Button(form, "SignUpButton", "SIGN UP", At(200, -120, 380, 120));
    signUp.onClick.Add([self] { if (self) self->SignUpButtonAction(); });
    auto& cancel = b.Button(form, "CancelButton", "CANCEL", At(-200, -120, 380, 120));
    cancel.onClick.Add([self] { if (self) self->CancelButtonAction(); });
    auto& existing = b.Button(form, "ExistingUserButton", "EXISTING USER? LOG IN", At(0, -250, 700, 100));
    existing.onClick.Add([self] { if (self) self->ExistingUserButtonAction(); });
    auto& buttons = b.Panel(form, "SocialButtons", At(0, -600, 800, 100));
    screen.socialbuttonsSize = &buttons;
    // Each button takes about a third of the row less 10, trimmed by 5 at either end. In the 800
    // wide panel the first two come to 254 and the last, which runs from 0.66 to 1, to 262.
    auto& facebook = b.Button(buttons, "FacebookButton", "FACEBOOK", engine::Anchored({0, 0}, {0.33f, 1}, {0.5f, 0.5f}, {}, {-10, 0}));
    facebook.onClick.Add([self] { if (self) self->OnFBLogin(); });
    auto& google = b.Button(buttons, "GoogleButton", "GOOGLE", engine::Anchored({0.33f, 0}, {0.66f, 1}, {0.5f, 0.5f}, {}, {-10, 0}));
    google.onClick.Add([self] { if (self) self->OnGPlusLogin(); });
    auto& apple = b.Button(buttons, "AppleButton", "APPLE", engine::Anchored({0.66f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, 0}));
    apple.onClick.Add([self] { if (self) self->OnAppleLogin(); });
    // Of the three social buttons, only this one is handed to the screen as an object of its own.
    screen.appleButtonObject = &apple.gameObject();

    // Covers the same area as the form, and both are left active here; this builder does not
    // choose between the stages.
    auto& nick = b.Panel(root, "NickNamePanel", engine::Stretch());
    screen.go_NickNamePanel = &nick;
    auto& avatar = b.Button(nick, "ProfileImageButton", "", At(0, 250, 260, 260));
    avatar.onClick.Add([self] { if (self) self->ProfileImageButtonAction(); });
    screen.profileImage = avatar.GetComponent<engine::Image>();
    screen.go_ProfilePicImage = &b.Image(avatar.gameObject(), "AttentionAnim", engine::Color{1, 0.8f, 0.1f, 0.5f}, engine::Stretch()).gameObject();
    screen.nickNameInputField = Field(b, nick, "NickNameInputField", "Nick name", 0, Type::Standard);
    auto& save = b.Button(nick, "SaveButton", "SAVE", At(0, -250, 380, 120));
    save.onClick.Add([self] { if (self) self->SaveButtonAction(); });

    // Reaches from -312 to -392, which is below the log-in link (down to -300) and the Save button
    // (down to -310), and above the social buttons, which start at -550. One text therefore fits
    // both stages.
    auto& warning = b.Text(root, "WarningText", "", At(0, -352, 900, 80));
    warning.SetColor(WARNING_COLOUR);
    screen.warningText = &warning;
    return root;
}

}  // namespace

void RegisterSignUpScreenTemplate() {
    // Hands over the function itself; nothing is built at this point.
    engine::Resources::RegisterTemplate(SignUpScreen::TEMPLATE_PATH, BuildSignUpPanel);
}

}  // namespace game
