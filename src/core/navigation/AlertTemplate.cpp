/*
 * Builds the modal alert dialog in code and registers it as a resource template under the path
 * that AlertViewController names. The builder creates the overlay, panel, texts, buttons and icon,
 * and stores them in the AlertView's fields, through which the view reaches its parts. Labels and
 * texts are only defaults here. A small behaviour on the root watches whether the left button is
 * shown and moves the right one to match, so code that shows or hides the left button need not lay
 * anything out.
 */
#include "src/core/navigation/AlertTemplate.h"

#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/ui/TextLabel.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// These sizes depend on one another. The description box is 760 - 340 = 420 high and centred 20
// above the panel's middle, so it spans 190 to 610 from the bottom, and its top meets the title's
// lower edge at 760 - 150 = 610. Changing the panel or title height means adjusting the box as
// well.
constexpr float PANEL_WIDTH = 900;
constexpr float PANEL_HEIGHT = 760;
constexpr float TITLE_HEIGHT = 150;
constexpr float BUTTON_BOTTOM = 48;
// The description's box: below the title, above the buttons.
const engine::Layout DESCRIPTION_BOX = engine::Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-2 * Theme::SpaceL, -340});

// Takes the half of the panel that starts at the fraction from: 0 is the left half, 0.5 the right.
// The negative width is taken off the half, so each button is 450 - SpaceXL wide and centred in
// it.
engine::Layout HalfButton(float from) {
    return engine::Anchored({from, 0}, {from + 0.5f, 0}, {0.5f, 0}, {0, BUTTON_BOTTOM}, {-Theme::SpaceXL, Theme::ButtonHeight});
}
const engine::Layout SINGLE_BUTTON = engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, BUTTON_BOTTOM}, {Theme::ButtonWidth, Theme::ButtonHeight});

// A dialog with one button shows it centred; with two, the main one on the right.
class AlertButtonPlacement : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;

protected:
    void LateUpdate() override {
        // The references are set after the component is added, and may become empty when the
        // buttons are destroyed.
        if (!left || !right) return;
        const int single = left->activeSelf() ? 0 : 1;
        // Checked on every update but laid out only on a change; the initial -1 matches neither
        // state, so the first pass always places the button.
        if (single == _placed) return;
        _placed = single;
        engine::ApplyLayout(right->transform(), single ? SINGLE_BUTTON : HalfButton(0.5f));
    }

private:
    int _placed = -1;  // 1 single, 0 double, -1 not placed yet
};

engine::Text& AlertText(engine::TemplateBuilder& b, engine::GameObject& parent, std::string name, const engine::Layout& layout, FontRole role) {
    return style::TextLabel(b, parent, std::move(name), "", role, layout);
}

engine::GameObject& BuildAlertView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("AlertView", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);  // dims and blocks what is under it
    auto& view = root.AddComponent<AlertView>();
    auto& panelImage = b.Image(root, "Panel", engine::Color::White(), engine::Centered(PANEL_WIDTH, PANEL_HEIGHT));
    style::Panel(panelImage);
    auto& panel = panelImage.gameObject();
    view.titleText = &AlertText(b, panel, "TitleText", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-2 * Theme::SpaceL, TITLE_HEIGHT}), FontRole::Heading);
    view.descriptionText = &AlertText(b, panel, "DescriptionText", DESCRIPTION_BOX, FontRole::Body);
    view.descriptionText->SetColor(Theme::Text);
    view.descriptionTextObject = &view.descriptionText->gameObject();
    // Shares the box of the plain description as an alternative for it, and starts hidden, so a
    // new dialog shows the plain text.
    auto& scroll = b.ScrollList(panel, "DescriptionScroll", DESCRIPTION_BOX);
    view.descriptionScrollView = &scroll.gameObject();
    view.scrollDescriptionText = &AlertText(b, scroll.content->gameObject(), "Text", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1200}), FontRole::Body);
    view.scrollDescriptionText->SetColor(Theme::Text);
    // The text area is 1200 high, far taller than the visible 420, so the text has to start at its
    // top to be in view before any scrolling.
    view.scrollDescriptionText->SetAlignment(engine::TextAnchor::UpperCenter);
    scroll.gameObject().SetActive(false);
    auto& left = b.Button(panel, "LeftButton", "CANCEL", HalfButton(0));  // titled by each dialog
    style::SecondaryButton(left);
    view.leftButtonObject = &left.gameObject();
    // Relies on the button's label being a child named "Text"; the result of FindChild is used
    // without a check, so that name must not change. The same holds for the right button.
    view.leftButtonText = left.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    auto& right = b.Button(panel, "RightButton", "OK", HalfButton(0.5f));
    style::PrimaryButton(right);
    view.rightButtonObject = &right.gameObject();
    view.rightButtonText = right.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    view.icon = &b.Image(panel, "Icon", engine::Color::White(), engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -130}, {160, 160}));
    view.icon->gameObject().SetActive(false);
    auto& placement = root.AddComponent<AlertButtonPlacement>();
    placement.left = &left.gameObject();
    placement.right = &right.gameObject();
    // The click handlers hold a Ref and not a plain pointer, so a click after the view is
    // destroyed does nothing.
    const engine::Ref<AlertView> self(&view);
    left.onClick.Add([self] { if (self) self->LeftButtonAction(); });
    right.onClick.Add([self] { if (self) self->RightButtonAction(); });
    return root;
}

}  // namespace

// Registers the builder function itself; no dialog is built by this call. It has to run before a
// dialog is requested by this path.
void RegisterAlertTemplates() { engine::Resources::RegisterTemplate(AlertViewController::ALERT_VIEW_PATH, BuildAlertView); }

}  // namespace game
