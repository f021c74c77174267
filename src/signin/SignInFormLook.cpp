/*
 * Gives the sign-in forms one look, in two ways. Some functions restyle a widget the caller has
 * already made; others create widgets under a given parent and return handles to them. Nothing is
 * remembered between calls, and no click handlers are attached, so wiring the returned buttons is
 * left to the caller.
 */
#include "src/signin/SignInFormLook.h"

#include "src/ui/Icons.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game::signin_look {

namespace {

constexpr float FIELD_WIDTH = 800;
constexpr float FIELD_HEIGHT = 110;
constexpr float BADGE_SIDE = 88;

// Anchors and pivot are all at the centre, so the point is the offset of the box's centre from the
// parent's centre.
engine::Layout SignInFormLookAt(engine::Vector2 at, float width, float height) {
    return engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {width, height});
}

}  // namespace

void Backdrop(engine::Image& image) {
    image.SetColor(engine::Color::White());
    image.SetGradient(engine::Gradient::Vertical(Theme::Surface, Theme::Background));
}

void Title(engine::Text& text) { style::Label(text, FontRole::Title); }

void Warning(engine::Text& text) {
    style::Label(text, FontRole::Body);
    // Set after the label style, so that this colour has the last word.
    text.SetColor(Theme::Primary);
}

LoginScreenField Field(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                       const std::string& placeholder, engine::Vector2 at, engine::InputField::ContentType type) {
    LoginScreenField field;
    // Both boxes share a centre, so the extra size is split between two sides: a stroke of 3 would
    // give 806 by 116 around 800 by 110, with 3 showing on each edge.
    const float ring = 2 * Theme::StrokeWidth;
    // Created before the input, which puts it earlier among the parent's children and so behind
    // the field.
    auto& outline = b.Image(parent, name + "Outline", Theme::Danger, SignInFormLookAt(at, FIELD_WIDTH + ring, FIELD_HEIGHT + ring));
    // A curve lying one stroke further out needs a radius one stroke larger to keep the ring even
    // at the corners.
    outline.SetCornerRadius(Theme::RadiusMedium + Theme::StrokeWidth);
    outline.gameObject().SetActive(false);
    field.outline = &outline.gameObject();
    field.input = &b.InputField(parent, name, placeholder, SignInFormLookAt(at, FIELD_WIDTH, FIELD_HEIGHT));
    field.input->SetContentType(type);
    style::InputField(*field.input);
    return field;
}

SocialButtonRow SocialButtons(engine::TemplateBuilder& b, engine::GameObject& parent, const engine::Layout& layout) {
    SocialButtonRow row;
    row.container = &b.Panel(parent, "SocialButtons", layout);
    auto& group = row.container->AddComponent<engine::HorizontalLayoutGroup>();
    group.SetSpacing(Theme::SpaceS);
    group.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    group.SetChildControl(true, true);
    group.SetChildForceExpand(true, true);
    // The size is zero because the group controls and expands its children in both directions; the
    // width a button gets comes from the container, not from here.
    const engine::Layout cell = engine::Anchored({0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {0, 0});
    row.facebook = &b.Button(*row.container, "FacebookButton", "FACEBOOK", cell);
    row.google = &b.Button(*row.container, "GoogleButton", "GOOGLE", cell);
    row.apple = &b.Button(*row.container, "AppleButton", "APPLE", cell);
    for (auto* button : {row.facebook, row.google, row.apple}) style::SecondaryButton(*button);
    return row;
}

void Link(engine::Button& button) {
    // The face is made transparent but stays on the button as a component.
    if (auto* face = button.GetComponent<engine::Image>()) face->SetColor(engine::Color::Clear());
    if (auto* label = button.gameObject().FindChild("Text")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            style::Label(*text, FontRole::Button);
            text->SetColor(Theme::Accent);
        }
    }
}

void AvatarButton(engine::Button& button) {
    if (auto* face = button.GetComponent<engine::Image>()) {
        // Square: the renderer's rounded pictures are not safe on every back end yet.
        face->SetColor(Theme::SurfaceRaised);
        face->SetStroke({Theme::StrokeWidth, Theme::Primary});
        face->SetPreserveAspect(true);
    }
    // The edit mark is the button's own label, restyled and moved; without a label the face still
    // gets its frame and only the mark is left out.
    engine::GameObject* label = button.gameObject().FindChild("Text");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    style::Label(*text, FontRole::Icon);
    text->SetText(icon::Edit);
    text->SetColor(Theme::Primary);
    // An outline in the background colour sets the mark off from whatever picture lies under it.
    text->SetOutline(Theme::StrokeWidth, Theme::Background);
    engine::RectTransform& corner = label->transform();
    // Anchors and pivot share the lower right corner, so the badge lies inside the button: on one
    // 260 wide it covers 172 to 260 across and 0 to 88 up.
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetPivot({1, 0});
    corner.SetAnchoredPosition({0, 0});
    corner.SetSizeDelta({BADGE_SIDE, BADGE_SIDE});
}

// The glow is a half-transparent child stretched over the button, and it is returned still active.
engine::GameObject& AvatarAttention(engine::TemplateBuilder& b, engine::Button& avatar) {
    auto& glow = b.Image(avatar.gameObject(), "AttentionAnim", engine::Color{1, 0.8f, 0.1f, 0.5f}, engine::Stretch());
    return glow.gameObject();
}

void Actions(engine::Button& primary, std::initializer_list<engine::Button*> secondary) {
    style::PrimaryButton(primary);
    // The list may be empty, but its pointers are dereferenced unchecked, so none may be null.
    for (engine::Button* button : secondary) style::SecondaryButton(*button);
}

}  // namespace game::signin_look
