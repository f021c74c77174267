/*
 * Builds the pack-battle intro and decides whether it may open. RegisterTemplate ties the builder
 * to the path that ShowIntro later opens, so registration has to come first. The panel's button
 * leads to Dismiss, which may start the walk-through before it closes the tips.
 */
#include "src/packwars/landing/IntroPanel.h"

#include "src/core/chrome/TutorialScreenScroll.h"
#include "src/packwars/PackWarsTutorial.h"
#include "src/packwars/PackwarsUi.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/landing/ScreenPlaces.h"
#include "src/ui/Icons.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/GameObject.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace game::packwars_intro {

namespace {

using engine::Anchored;
using pwui::Label;

// The button's action: the walk-through starts at its first step when it is still due and not
// showing, then the tips close as seen.
void Dismiss(TutorialScreenScroll& tips) {
    // With no scene or no tutorial the walk-through is skipped, but the tips still close.
    const auto& scene = PackwarsViewController::instance;
    PackWarsTutorial* tutorial = scene ? scene->tutorial.get() : nullptr;
    // The IsShowingTutorial test keeps a walk-through that is already on screen from being sent
    // back to its first step.
    if (tutorial && tutorial->ShowTutorialPackBattle() && !tutorial->IsShowingTutorial()) tutorial->ShowTutorial(TutorialState::Start);
    tips.OnPackBattleTutorialDestroy();
}

engine::GameObject& BuildIntro(engine::TemplateBuilder& b) {
    auto& root = b.Panel("PackBattleTutorialPanel", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& tips = root.AddComponent<TutorialScreenScroll>();
    auto& panel = b.Image(root, "Panel", Theme::Surface, engine::Centered(920, 1080));
    style::Panel(panel);
    Label(b, panel.gameObject(), "TitleText", "PACK BATTLES", FontRole::Title, engine::TopBand(150));
    // Hangs 160 below the panel's top edge, which leaves 10 between it and the title band of 150.
    Label(b, panel.gameObject(), "Glyph", icon::Cards, FontRole::Icon, Anchored({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -160}, {160, 160}));
    Label(b, panel.gameObject(), "BodyText",
          "TAKE A BATTLE PACK AND MEET ANOTHER FAN.\nEACH ROUND ONE OF YOU PLACES A CARD\nAND PICKS TWO OF ITS VALUES;\n"
          "THE OTHER ANSWERS WITH A CARD.\nTHE HIGHER TOTAL TAKES THE ROUND.\nFIVE ROUNDS MAKE A BATTLE.",
          FontRole::Body, Anchored({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-80, -520}));
    auto& button = b.Button(panel.gameObject(), "Button", "LET'S BATTLE",
                            Anchored({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {Theme::ButtonWidth, Theme::ButtonHeight}));
    style::PrimaryButton(button);
    // The handler holds a Ref and tests it, so a click that arrives after the tips are gone does
    // nothing.
    button.onClick.Add([self = engine::Ref<TutorialScreenScroll>(&tips)] { if (self) Dismiss(*self); });
    return root;
}

}  // namespace

void RegisterTemplate() { engine::Resources::RegisterTemplate(TEMPLATE_PATH, BuildIntro); }

engine::GameObject* ShowIntro(PackwarsViewController& scene) {
    // The tutorial pointer is tested first because the next condition uses it. A stored
    // PACK_BATTLE_KEY blocks the intro even while the walk-through is still due.
    if (!scene.tutorial || !scene.tutorial->ShowTutorialPackBattle() || engine::Preferences::Instance().HasKey(TutorialScreenScroll::PACK_BATTLE_KEY)) return nullptr;
    engine::GameObject* parent = packwars_places::TopCanvas(scene.gameObject());
    // Without a top canvas there is nowhere to put the panel, and the caller gets null as if the
    // intro were not due.
    return parent ? packwars_places::Open(TEMPLATE_PATH, *parent) : nullptr;
}

}  // namespace game::packwars_intro
