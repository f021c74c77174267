/*
 * Shows a list of step objects one at a time. Start reads the saved step and OnNextClicked saves
 * the following one before ShowStep redraws, so a restart resumes at the step last reached.
 */
#include "src/core/chrome/SocialTutorial.h"

#include "src/core/navigation/NavigationServices.h"

#include "engine/device/Preferences.h"

namespace game {

void SocialTutorial::Start() {
    if (mBlockerBg) mBlockerBg->SetActive(true);
    engine::Preferences& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey(SOCIAL_TUTORIAL_STEP)) preferences.SetInt(SOCIAL_TUTORIAL_STEP, 0);
    mCurrentTutorialStep = preferences.GetInt(SOCIAL_TUTORIAL_STEP);
    ShowStep();
}

void SocialTutorial::OnNextClicked() {
    NavigationServices::Current().PlaySound(ESoundEffect::generic_tap);
    ++mCurrentTutorialStep;
    engine::Preferences::Instance().SetInt(SOCIAL_TUTORIAL_STEP, mCurrentTutorialStep);
    ShowStep();
}

void SocialTutorial::ShowStep() {
    for (auto& step : mSteps)
        if (step) step->SetActive(false);
    // With three steps, 0 to 2 show one and 3 is done. A negative saved value or an empty list
    // also ends here, which keeps the index below in range.
    const bool done = mCurrentTutorialStep < 0 || mCurrentTutorialStep >= static_cast<int>(mSteps.size());
    if (done) {
        if (mBlockerBg) mBlockerBg->SetActive(false);
        return;
    }
    if (auto& step = mSteps[static_cast<std::size_t>(mCurrentTutorialStep)]) step->SetActive(true);
}

}  // namespace game
