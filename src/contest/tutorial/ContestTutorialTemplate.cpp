/*
 * Builds the tutorial overlay in code and registers the builder under the path that
 * ContestTutorial names. The builder makes the root with its view component first, then the five
 * panels, then the labels of single steps, the shared hand and hint, and the two buttons. It
 * stores references in the view as it goes, and the view's methods later fill, show and move these
 * parts.
 */
#include "src/contest/ContestTemplateParts.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/tutorial/ContestTutorial.h"
#include "src/ui/Icons.h"

#include "engine/resources/Resources.h"

namespace game {

namespace {

using contest_parts::Action;
using contest_parts::Label;

// A step's panel: a caption band at the top of the overlay.
engine::GameObject& Step(engine::TemplateBuilder& b, engine::GameObject& root, int number, const std::string& caption) {
    auto& panel = b.Image(root, "step" + std::to_string(number), Theme::Surface, engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -240}, {-80, 160}));
    style::Panel(panel);
    Label(b, panel.gameObject(), "CaptionText", caption, engine::Stretch(), FontRole::Heading);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

engine::GameObject& BuildTutorial(engine::TemplateBuilder& b) {
    auto& root = b.Panel("ContestTutorial", engine::Stretch());
    root.AddComponent<engine::Image>().SetColor(Theme::Overlay);
    auto& view = root.AddComponent<ContestTutorial>();
    const char* captions[] = {"YOUR MULTIPLIER BUDGET", "POSITIONS", "BUILD YOUR TEAM", "YOUR CAPTAIN", "MORE TEAMS, MORE CHANCES"};
    // Panel numbers count from 1 and slots from 0, so step 4 sits in steps[3], the same shift Show
    // uses. The labels below need these slots filled.
    for (int i = 0; i < 5; ++i) view.steps[i] = engine::Ref(&Step(b, root, i + 1, captions[i]));
    // A child of the first panel, so it appears and vanishes with step 1.
    auto& budget = Label(b, *view.steps[0], "MultiplierValueText", "", engine::Anchored({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {160, 100}), FontRole::Number);
    budget.SetColor(Theme::Primary);
    view.multiplierValueText = engine::Ref(&budget);
    auto& sample = *view.steps[3];
    view.playerNameText = engine::Ref(&Label(b, sample, "PlayerNameText", "", engine::Anchored({0, 0}, {0.5f, 0}, {0, 0}, {20, -90}, {0, 80}), FontRole::Body));
    view.positionText = engine::Ref(&Label(b, sample, "PositionText", "", engine::Anchored({0.5f, 0}, {0.75f, 0}, {0, 0}, {0, -90}, {0, 80}), FontRole::Caption));
    view.multiplierText = engine::Ref(&Label(b, sample, "MultiplierText", "", engine::Anchored({0.75f, 0}, {1, 0}, {0, 0}, {0, -90}, {0, 80}), FontRole::Number));
    // The hand and hint belong to the root, not to a panel, because one pair serves all five steps
    // and is moved for each.
    auto& hand = Label(b, root, "TutorialHand", icon::ChevronLeft, engine::Centered(120, 120), FontRole::Icon);
    hand.SetColor(Theme::Primary);
    view.go_tutorialHand = engine::Ref(&hand.gameObject());
    auto& hint = Label(b, root, "TutorialHandText", "", engine::Centered(700, 160), FontRole::Body);
    view.tutorialHandText = engine::Ref(&hint);
    auto at = [](float x) { return engine::Anchored({x, 0}, {x, 0}, {0.5f, 0}, {0, 260}, {420, Theme::ButtonHeight}); };
    Action(b, root, "NextButton", "NEXT", at(0.72f), view, &ContestTutorial::NextButtonAction);
    // Skip's object is kept because Show hides it on step 5; Next stays on throughout and needs no
    // reference.
    view.skipButtonObject = engine::Ref(&Action(b, root, "SkipButton", "SKIP", at(0.28f), view, &ContestTutorial::SkipButtonAction, false).gameObject());
    return root;
}

}  // namespace

void RegisterContestTutorialTemplate() { engine::Resources::RegisterTemplate(ContestTutorial::TEMPLATE_PATH, BuildTutorial); }

}  // namespace game
