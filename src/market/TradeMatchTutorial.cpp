/*
 * Places the tutorial's hand and caption for its two steps, and on skipping stores a lasting mark
 * before removing the overlay.
 */
#include "src/market/TradeMatchTutorial.h"

#include "src/market/MarketScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Text.h"

namespace game {

void TradeMatchTutorial::TutorialHandPosition(int step) {
    if (step != 1 && step != 2) return;
    const bool first = step == 1;
    if (tutorialText) tutorialText->SetText(first ? STEP1_TEXT : STEP2_TEXT);
    if (rt_tutorialHand) rt_tutorialHand->transform().SetAnchoredPosition({0, first ? -400.0f : -250.0f});
    if (rt_tutorialHandImage) {
        engine::RectTransform& hand = rt_tutorialHandImage->transform();
        // The offset changes sign together with the vertical flip: -170 with scale -1 in step 1,
        // 170 with scale 1 in step 2.
        hand.SetAnchoredPosition({0, first ? -170.0f : 170.0f});
        hand.SetLocalScale({1, first ? -1.0f : 1.0f, 1});  // step 1 points up from below
    }
}

void TradeMatchTutorial::SkipButtonAction() {
    market::Play(ESoundEffect::button_tap);
    engine::Preferences::Instance().SetInt("TradeMatchTutorial", 1);
    engine::Destroy(gameObject());
}

}  // namespace game
