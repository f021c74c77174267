/*
 * Runs the two-step tutorial of the want screen: an overlay with a pointing hand, and the object
 * it points at raised above it. CheckTutorial shows the filter step first and the centre button on
 * a later call, once DestroyTutorial has cleared tradeTutorial. After CompleteTutorial has stored
 * the key, no overlay is created.
 */
#include "src/market/match/TradeMatchComposer.h"

#include "src/market/MarketScreens.h"
#include "src/market/TradeMatchTutorial.h"
#include "src/market/compose/OpenTradeCentralAnimationHandler.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {

constexpr int ABOVE_OVERLAY = 6;

// Lifts object above the overlay, or lets it back down.
void Lift(engine::GameObject* object, bool on) {
    if (!object) return;
    auto* canvas = object->GetComponent<engine::Canvas>();
    // DestroyTutorial lowers both objects whichever step was shown, so one that was never lifted
    // must not gain a canvas here.
    if (!canvas && !on) return;
    if (!canvas) canvas = &object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(on);
    if (on) canvas->SetSortingOrder(ABOVE_OVERLAY);
}

}  // namespace

void TradeMatchComposer::CheckTutorial() {
    if (mScreenType != TradeMatchScreen::CardIWant || tradeResponse) return;
    // The presence of the key counts, not its value. An overlay still on screen also stops a
    // second one from being laid over it.
    if (engine::Preferences::Instance().HasKey(TUTORIAL_KEY) || tradeTutorial) return;
    engine::GameObject* canvas = market::TopCanvas();
    engine::GameObject* overlay = engine::Resources::Instantiate(TUTORIAL_PATH, canvas ? canvas : &gameObject());
    tradeTutorial = overlay ? overlay->GetComponentInChildren<TradeMatchTutorial>(true) : nullptr;
    if (!tradeTutorial) return;
    if (tradeTutCount == 0) {
        // Advanced only once the overlay exists, so a failed instantiation leaves the first step
        // to be tried again.
        tradeTutCount = 1;
        tradeTutorial->TutorialHandPosition(1);
        Lift(_filter.Panel(), true);
        return;
    }
    tradeTutorial->TutorialHandPosition(2);
    Lift(tradeCentralAnimationHandler ? &tradeCentralAnimationHandler->gameObject() : nullptr, true);
}

// tradeTutCount is left as it is, which is what makes the next CheckTutorial go on to the second
// step.
void TradeMatchComposer::DestroyTutorial() {
    if (tradeTutorial) engine::Destroy(tradeTutorial->gameObject());
    tradeTutorial = nullptr;
    Lift(tradeCentralAnimationHandler ? &tradeCentralAnimationHandler->gameObject() : nullptr, false);
    Lift(_filter.Panel(), false);
}

void TradeMatchComposer::CompleteTutorial() { engine::Preferences::Instance().SetInt(TUTORIAL_KEY, 1); }

}  // namespace game
