/*
 * Builds the change-password pop-up in code: an overlay, a card, three password fields with
 * outlines, an error line and two buttons. PasswordField makes a caption, outline and input as one
 * group, and the panel builder stacks three of them and wires them to ChangePasswordView. The root
 * stays inactive until the wiring is done.
 */
#include "src/home/settings/ChangePasswordView.h"
#include "src/ui/Theme.h"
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

constexpr float FIELD_WIDTH = 760;
constexpr float FIELD_HEIGHT = 120;
constexpr float OUTLINE = 8;

// A password field under its caption, with the outline that marks it when it fails.
engine::InputField& PasswordField(engine::TemplateBuilder& b, engine::GameObject& panel, const std::string& name,
                                  const std::string& caption, float y, engine::Ref<engine::GameObject>& outline) {
    // y is the caption's top, counted down from the card's top. With y at -150 the caption takes
    // 150 to 210 and the box 210 to 330, which leaves 20 before the next caption at 350.
    style::Label(b.Text(panel, name + "Caption", caption, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y}, {FIELD_WIDTH, 60})),
                 FontRole::Caption);
    const engine::Layout box = engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y - 60}, {FIELD_WIDTH, FIELD_HEIGHT});
    // Built before the field, so that the field covers its middle. It is 776 by 136 behind a 760
    // by 120 box and starts 8 higher, so an even rim of 8 shows all round.
    auto& mark = b.Image(panel, name + "Outline", Theme::Danger,
                         engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, y - 60 + OUTLINE}, {FIELD_WIDTH + 2 * OUTLINE, FIELD_HEIGHT + 2 * OUTLINE}));
    outline = &mark.gameObject();
    auto& field = b.InputField(panel, name, caption, box);
    field.SetContentType(engine::InputField::ContentType::Password);
    return field;
}

engine::GameObject& BuildChangePasswordPanel(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ChangePasswordPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // dims and blocks what is under it
    // Inactive while it is built, so that the view's Awake, which reads the placeholders and hides
    // the outlines, runs only once the fields are set.
    root.SetActive(false);
    auto& view = root.AddComponent<ChangePasswordView>();
    const engine::Ref<ChangePasswordView> self(&view);
    auto& card = b.Image(root, "Panel", Theme::Surface, engine::Centered(920, 1080));
    style::Panel(card);
    auto& panel = card.gameObject();
    style::Label(b.Text(panel, "TitleText", "CHANGE PASSWORD", engine::TopBand(130)), FontRole::Heading);
    // The outline slots 0, 1 and 2 must follow the order of ChangePasswordRules::Field, because
    // the view uses the field's value as the index.
    view.oldPassword = &PasswordField(b, panel, "OldPassword", "Old password", -150, view.outlines[0]);
    view.newPassword = &PasswordField(b, panel, "NewPassword", "New password", -350, view.outlines[1]);
    view.confirmNewPassword = &PasswordField(b, panel, "ConfirmNewPassword", "Confirm new password", -550, view.outlines[2]);
    // The last field ends at 550 + 60 + 120 = 730, so the error line starts 30 below it.
    auto& error = b.Panel(panel, "ErrorMessage", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -760}, {-80, 110}));
    auto& errorText = b.Text(error, "Text", "", engine::Stretch());
    style::Label(errorText, FontRole::Caption);
    errorText.SetColor(Theme::Danger);
    // The view gets the box, not the text: it switches the box on and off and finds the text
    // inside it.
    view.go_errorMessage = &error;
    // The two buttons are 380 wide with centres at -210 and 210, which leaves 40 between them.
    auto& cancel = b.Button(panel, "CancelButton", "CANCEL", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-210, 50}, {380, Theme::ButtonHeight}));
    style::SecondaryButton(cancel);
    cancel.onClick.Add([self] { if (self) self->OnCancelAction(); });
    auto& save = b.Button(panel, "SaveButton", "SAVE", engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {210, 50}, {380, Theme::ButtonHeight}));
    style::PrimaryButton(save);
    save.onClick.Add([self] { if (self) self->OnSaveAction(); });
    root.SetActive(true);
    return root;
}

}  // namespace

void RegisterChangePasswordTemplate() {
    engine::Resources::RegisterTemplate(ChangePasswordView::TEMPLATE_PATH, BuildChangePasswordPanel);
}

}  // namespace game
