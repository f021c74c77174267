#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

// A step-by-step overlay: one step object shown at a time above an input blocker; the step
// reached is kept in the preference SOCIAL_TUTORIAL_STEP, so once past the last step it never
// shows again.
class SocialTutorial : public engine::Behaviour {
public:
    static constexpr char SOCIAL_TUTORIAL_STEP[] = "SocialTutorialStep";

    void OnNextClicked();

    // Set by the template.
    engine::Ref<engine::GameObject> mBlockerBg;
    std::vector<engine::Ref<engine::GameObject>> mSteps;

    int mCurrentTutorialStep = 0;

protected:
    void Start() override;

private:
    void ShowStep();
};

}  // namespace game
