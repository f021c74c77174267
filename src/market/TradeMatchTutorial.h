#pragma once

#include "src/core/routing/BackKey.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The trade-match tutorial's overlay; the back key does nothing while it exists.
class TradeMatchTutorial : public BackKeyHold<BackRow::TradeMatchTutorial> {
public:
    static constexpr const char* STEP1_TEXT = "FILTERS HELP YOU PICK THE CARD YOU NEED QUICKLY!";
    static constexpr const char* STEP2_TEXT = "TAP HERE TO CONTINUE";

    // Step 1 points at the filter switch, step 2 at the centre icon; any other step changes nothing.
    void TutorialHandPosition(int step);
    void SetValues(int step) { TutorialHandPosition(step); }
    // Ends the tutorial for good.
    void SkipButtonAction();

    engine::Ref<engine::Text> tutorialText;  // set by the template
    engine::Ref<engine::GameObject> rt_tutorialHand, rt_tutorialHandImage;
};

}  // namespace game
