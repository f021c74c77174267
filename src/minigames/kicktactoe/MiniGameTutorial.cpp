/*
 * Walks through the tutorial's steps one at a time and, after the last, stores that it was
 * finished and destroys the pop-up.
 */
#include "src/minigames/kicktactoe/MiniGameTutorial.h"

#include "src/core/GameServices.h"
#include "src/minigames/kicktactoe/MiniGamesPanel.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"

namespace game {

void MiniGameTutorial::HideAll() {
    for (const auto& step : steps)
        if (step) step->SetActive(false);
}

void MiniGameTutorial::Show(int step) {
    // Steps count from 1 and the array from 0, so step 5 is steps[4]; numbers outside 1 to STEPS
    // show nothing.
    if (step < 1 || step > STEPS) return;
    if (const auto& panel = steps[static_cast<std::size_t>(step - 1)]) panel->SetActive(true);
}

void MiniGameTutorial::SetStepValues() {
    stepCount = 1;
    HideAll();
    Show(stepCount);
    if (NextButton) NextButton->SetActive(true);
}

void MiniGameTutorial::NextButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    if (stepCount >= STEPS) {
        // ShowMiniGameTutorial tests only whether this key exists, so leaving early means seeing
        // the tutorial again.
        engine::Preferences::Instance().SetInt(MiniGamesPanel::TUTORIAL_KEY, 1);
        engine::Destroy(gameObject());
        return;
    }
    // The last step finishes with its own button.
    if (NextButton) NextButton->SetActive(stepCount != STEPS - 1);
    ++stepCount;
    HideAll();
    Show(stepCount);
}

}  // namespace game
