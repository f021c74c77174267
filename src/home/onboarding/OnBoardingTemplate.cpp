/*
 * Builds the tour's objects in code and hands OnBoardingView pointers to the parts it later shows,
 * hides and moves. The view component is added to the root first, because the builders of the
 * welcome panel and the hand store their parts in it. Clicks go back to the view through Refs that
 * are tested on each click.
 */
#include "src/home/screen/HomeTemplate.h"

#include "src/home/onboarding/OnBoardingView.h"
#include "src/home/screen/HomeView.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr const char* TOUCH_GLYPH = "\xee\xa4\x93";  // touch_app

// The welcome panel: what the tour is, a start and a skip.
engine::GameObject& BuildWelcome(engine::TemplateBuilder& b, engine::GameObject& root, OnBoardingView& view) {
    const engine::Ref<OnBoardingView> self(&view);
    auto& panel = b.Image(root, "Step1", Theme::Surface, engine::Centered(880, 900));
    style::Panel(panel);
    // The column is laid out from the panel's top edge: the icon takes 60 to 260, the title 270 to
    // 390 and the body 400 to 600.
    auto& icon = b.Text(panel.gameObject(), "Icon", icon::Football, engine::Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, {200, 200}));
    style::Label(icon, FontRole::Icon);
    icon.SetColor(Theme::Primary);
    // Anchored to both sides, so the width is relative: -80 leaves 800 of the panel's 880.
    auto& title = b.Text(panel.gameObject(), "TitleText", "WELCOME", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -270}, {-80, 120}));
    style::Label(title, FontRole::Title);
    auto& body = b.Text(panel.gameObject(), "BodyText",
                        "COLLECT THE CARDS OF YOUR TEAM.\nTAKE THE TOUR TO CLAIM YOUR FIRST REWARDS.",
                        engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -400}, {-100, 200}));
    style::Label(body, FontRole::Body);
    // START stands 190 above the bottom and SKIP 40, so a button height over 150 would make them
    // overlap.
    auto& start = b.Button(panel.gameObject(), "StartButton", "START",
                           engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 190}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(start);
    start.onClick.Add([self] { if (self) self->StartButtonAction(); });
    // Kept apart from the panel because HideAll turns the buttons off one by one and Show has to
    // turn them on again.
    view.go_startButton = &start.gameObject();
    auto& skip = b.Button(panel.gameObject(), "SkipButton", "SKIP",
                          engine::Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::SecondaryButton(skip);
    skip.onClick.Add([self] { if (self) self->SkipButtonAction(); });
    view.go_skipButton = &skip.gameObject();
    return panel.gameObject();
}

// The pointing hand: a caption box above a hand that points down at the step's target.
engine::GameObject& BuildHand(engine::TemplateBuilder& b, engine::GameObject& root, OnBoardingView& view) {
    const engine::Ref<OnBoardingView> self(&view);
    // A group without size: its children are placed around its centre, so moving the group moves
    // hand and caption together.
    auto& group = b.Panel(root, "TutorialHand", engine::Centered(0, 0));
    // SetHandPosition finds "Image", "hand" and "Glyph" by these names, so renaming one here
    // breaks the placement. The box has its bottom edge at 240 and reaches up to 440.
    auto& box = b.Button(group, "Image", "CLAIM YOUR SURPRISE REWARDS", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 240}, {600, 200}));
    style::PrimaryButton(box);
    box.onClick.Add([self] { if (self) self->HandTapAction(); });
    auto* caption = box.gameObject().GetComponentInChildren<engine::Text>();
    if (caption) {
        style::Label(*caption, FontRole::Button);
        caption->SetColor(Theme::OnPrimary);
    }
    // May be null when the button has no text child; SetHandPosition checks for that.
    view.tutorialHandText = caption;
    // The top edge is at 240, where the caption box ends, so the hand hangs from 240 down to 80.
    auto& hand = b.Panel(group, "hand", engine::Anchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {80, 240}, {160, 160}));
    // A disc behind the finger keeps it readable over any tile.
    auto& disc = hand.AddComponent<engine::Image>();
    disc.SetColor(Theme::Surface);
    disc.SetCornerRadius(Theme::RadiusPill);
    // Neither the disc nor the finger takes raycasts, so a tap on the hand reaches the target
    // below it.
    disc.SetRaycastTarget(false);
    auto& finger = b.Text(hand, "Glyph", TOUCH_GLYPH, engine::Stretch());
    style::Label(finger, FontRole::Icon);
    finger.SetFontSize(120);
    finger.SetColor(Theme::Text);
    finger.SetOutline(Theme::StrokeWidth, Theme::Background);  // reads over light and dark screens alike
    finger.SetRaycastTarget(false);
    // Only the glyph is turned; SetHandPosition sets the same 180 again when it uses a fixed
    // place.
    finger.transform().SetLocalRotationZ(180);  // the finger points down at the target
    view.go_tutorialHand = &group;
    return group;
}

engine::GameObject& BuildOnBoardingView(engine::TemplateBuilder& b) {
    auto& root = b.Panel("OnBoardingView", engine::Stretch());
    auto& view = root.AddComponent<OnBoardingView>();
    // The dimming only shades: the home below decides which taps it takes during the tour.
    auto& bg = b.Image(root, "Bg", Theme::Overlay, engine::Stretch());
    bg.SetRaycastTarget(false);
    view.bg = &bg;
    view.step1 = &BuildWelcome(b, root, view);
    BuildHand(b, root, view);
    return root;
}

}  // namespace

// Has to run before anything loads HomeView::ONBOARDING_PATH, as that path is served by this
// builder.
void RegisterOnBoardingTemplates() { engine::Resources::RegisterTemplate(HomeView::ONBOARDING_PATH, BuildOnBoardingView); }

}  // namespace game
