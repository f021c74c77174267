/*
 * Dresses existing UI components in the theme's colours, radii, strokes and shadows. The button
 * styles share ButtonLook, which styles the face image and the caption, and text goes through
 * Label or Theme::Apply. Components looked up or optional are checked first, so a missing one is
 * skipped and the rest still styled. Where a role's default colour is not wanted, it is replaced
 * after the role is applied.
 */
#include "src/ui/ThemeStyles.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game::style {

namespace {

// Multiplies a bar's own colour where its gradient starts (TintedProgressFill).
constexpr engine::Color PROGRESS_SHADE = {0.6f, 0.6f, 0.6f, 1};

// The button's own image (TemplateBuilder::Button makes it the target graphic) and label.
engine::Image* Face(engine::Button& button) { return button.gameObject().GetComponent<engine::Image>(); }
// Found by the child's name, so a label called anything but "Text" stays unstyled.
engine::Text* Caption(engine::Button& button) {
    engine::GameObject* label = button.gameObject().FindChild("Text");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

void ButtonLook(engine::Button& button, engine::Gradient gradient, engine::Color labelColour) {
    if (engine::Image* face = Face(button)) {
        // White leaves the gradient's colours as they are, since the image's own colour multiplies
        // them.
        face->SetColor(engine::Color::White());
        face->SetCornerRadius(Theme::RadiusPill);
        face->SetGradient(gradient);
        // Half a panel's shadow: a drop of 4 and a blur of 9 instead of 8 and 18.
        face->SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop / 2}, Theme::ShadowBlur / 2});
    }
    if (engine::Text* text = Caption(button)) {
        Label(*text, FontRole::Button);
        // Has to follow Label, which sets the role's own colour.
        text->SetColor(labelColour);
    }
}

}  // namespace

void Panel(engine::Image& image) {
    image.SetColor(Theme::Surface);
    image.SetCornerRadius(Theme::RadiusLarge);
    image.SetShadow({Theme::ShadowColour, {0, -Theme::ShadowDrop}, Theme::ShadowBlur});
}

void Pill(engine::Image& image) {
    image.SetColor(Theme::SurfaceRaised);
    image.SetCornerRadius(Theme::RadiusPill);
    image.SetStroke({Theme::StrokeWidth, Theme::Line});
}

void PrimaryButton(engine::Button& button) {
    ButtonLook(button, engine::Gradient::Vertical(Theme::Primary, Theme::PrimaryDeep), Theme::OnPrimary);
}

void SecondaryButton(engine::Button& button) {
    // The same colour at both ends gives a flat face.
    ButtonLook(button, engine::Gradient::Vertical(Theme::Secondary, Theme::Secondary), Theme::Text);
}

void IconButton(engine::Button& button, const std::string& glyph, engine::Color background) {
    ButtonLook(button, engine::Gradient::Vertical(background, background), Theme::Text);
    if (engine::Text* text = Caption(button)) {
        // Replaces the Button role that ButtonLook has just set, so it must come second. Label
        // also resets the colour to Theme::Text, the one already passed above.
        Label(*text, FontRole::Icon);
        text->SetText(glyph);
    }
}

void Label(engine::Text& text, FontRole role) {
    Theme::Apply(text, role);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
}

void InputField(engine::InputField& field) {
    if (auto* face = field.GetComponent<engine::Image>()) {
        face->SetColor(Theme::SurfaceRaised);
        face->SetCornerRadius(Theme::RadiusMedium);
        face->SetStroke({Theme::StrokeWidth, Theme::Line});
    }
    // The text stands clear of the rounded corners and the stroke.
    const auto inset = [](engine::Graphic& text) {
        // On a rect stretched across the field with a centred pivot, -2 * 24 = -48 leaves 24
        // pixels free at each side. The width is assigned, not reduced, so styling a field twice
        // does not narrow it further; the height stays.
        engine::RectTransform& rect = text.transform();
        rect.SetSizeDelta({-2 * Theme::SpaceM, rect.sizeDelta().y});
    };
    // The placeholder may be another kind of graphic, which is left as it is.
    if (auto* hint = dynamic_cast<engine::Text*>(field.placeholder.get())) {
        Theme::Apply(*hint, FontRole::Body);
        hint->SetColor(Theme::TextMuted);
        inset(*hint);
    }
    if (field.textComponent) {
        Theme::Apply(*field.textComponent, FontRole::Body);
        inset(*field.textComponent);
    }
}

void ProgressFill(engine::Image& image) {
    image.SetColor(engine::Color::White());
    image.SetGradient(engine::Gradient::Horizontal(Theme::PrimaryDeep, Theme::Primary));
}

// Keeps the image's own colour, unlike ProgressFill: a channel of 200 starts at 120, being
// multiplied by 0.6, and reaches 200 at the far end.
void TintedProgressFill(engine::Image& image) {
    image.SetGradient(engine::Gradient::Horizontal(PROGRESS_SHADE, engine::Color::White()));
}

void ProgressSlider(engine::Slider& slider) {
    if (engine::GameObject* track = slider.gameObject().FindChild("Background")) {
        if (auto* image = track->GetComponent<engine::Image>()) {
            image->SetColor(Theme::Background);
            image->SetCornerRadius(Theme::RadiusPill);
        }
    }
    // ProgressFill sets no corner radius, so the fill gets the track's rounding here.
    if (auto* fill = slider.fillRect ? slider.fillRect->gameObject().GetComponent<engine::Image>() : nullptr) {
        ProgressFill(*fill);
        fill->SetCornerRadius(Theme::RadiusPill);
    }
    // With its handle inactive, the slider shows as a plain bar.
    if (slider.handleRect) slider.handleRect->gameObject().SetActive(false);
}

}  // namespace game::style
