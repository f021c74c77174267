/*
 * Runs the tutorial overlay one step at a time. The SetStep methods fill a step's own labels and
 * end in Show, which hides the panels and the hand, records the step in stepCount and turns on the
 * matching panel and hand. The Next button reads stepCount to learn from ContestTutorialSteps what
 * to store and where to go; Skip stores its keys and closes from any step.
 */
#include "src/contest/tutorial/ContestTutorial.h"

#include "src/base/TextCase.h"
#include "src/contest/tutorial/ContestTutorialSteps.h"
#include "src/core/GameServices.h"

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"

#include <fmt/format.h>

namespace game {

void ContestTutorial::SetStep1Values(int multiplier) {
    if (multiplierValueText) multiplierValueText->SetText(std::to_string(multiplier));
    Show(1);
}

void ContestTutorial::SetStep4Values(const Position& detail, bool isFlex) {
    if (playerNameText) playerNameText->SetText(ToUpper(detail.player_name));
    const std::string position = ToUpper(detail.player_position);
    if (positionText) positionText->SetText(isFlex ? fmt::format("FLEX/{}", position) : position);
    if (multiplierText) multiplierText->SetText(fmt::format("{}x", detail.multiplier));
    Show(4);
}

void ContestTutorial::SetStep5Values() { Show(5); }

void ContestTutorial::HideAll() {
    for (const auto& step : steps)
        if (step) step->SetActive(false);
    if (go_tutorialHand) go_tutorialHand->SetActive(false);
}

void ContestTutorial::Show(int step) {
    // Clearing first leaves at most one panel on, whichever step was shown before.
    HideAll();
    stepCount = step;
    if (step >= 1 && step <= 5 && steps[step - 1]) steps[step - 1]->SetActive(true);
    if (skipButtonObject) skipButtonObject->SetActive(step != 5);
    TutorialHandPosition(step);
}

void ContestTutorial::TutorialHandPosition(int step) {
    const ContestTutorialSteps::Step* at = ContestTutorialSteps::StepOf(step);
    // Outside 1 to 5 the hand stays hidden, as HideAll left it.
    if (!at) return;
    if (go_tutorialHand) {
        go_tutorialHand->SetActive(true);
        go_tutorialHand->transform().SetAnchoredPosition({at->handX, at->handY});
    }
    if (tutorialHandText) {
        tutorialHandText->SetText(at->hint);
        tutorialHandText->gameObject().transform().SetAnchoredPosition({at->hintX, at->hintY});
    }
}

void ContestTutorial::NextButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    const ContestTutorialSteps::Outcome outcome = ContestTutorialSteps::Next(stepCount);
    for (const std::string& key : outcome.writes) engine::Preferences::Instance().SetInt(key, 1);
    // The keys are written before this point, as the overlay ends here for an outcome of 0. From
    // step 2 the outcome is 3 and the same overlay goes on to panel 3.
    if (outcome.nextStep == 0) return engine::Destroy(gameObject());
    Show(outcome.nextStep);
}

void ContestTutorial::SkipButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    for (const std::string& key : ContestTutorialSteps::Skip().writes) engine::Preferences::Instance().SetInt(key, 1);
    engine::Destroy(gameObject());
}

}  // namespace game
