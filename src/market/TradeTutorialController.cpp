/*
 * Shows the trade tutorial step by step, setting the caption, pointing the hand at a highlighted
 * object and switching the tutorial object on. A step comes as a State or as a name, which
 * ShowTutorialStep turns into a State. While enabled, the controller offers itself to other
 * features through the registry and blocks the back key whenever the tutorial is showing.
 */
#include "src/market/TradeTutorialController.h"

#include "src/base/FeatureRegistry.h"
#include "src/ui/PointerPlacement.h"

#include "engine/device/Preferences.h"
#include "engine/ui/Text.h"

#include <array>

namespace game {

namespace {

// Both arrays are indexed by the value of State, so their order must follow the enum: CardSelect
// is 2 and takes the third entry of each. Renaming a step also changes its preference key, so a
// step already done would count as new.
constexpr std::array<const char*, 5> STEP_NAMES = {"PowerRank", "Filter", "CardSelect", "DuplicateCardSelect", "CardConfirm"};
constexpr std::array<const char*, 5> STEP_TEXTS = {"", "", "TAP TRADE ON A CARD TO PICK IT",
                                                   "PICK ONE COPY OF THIS CARD", "YOUR CARDS GO INTO THE SLOTS"};

}  // namespace

const char* StateName(State state) { return STEP_NAMES[static_cast<std::size_t>(state)]; }

bool TradeTutorialController::IsShowingTutorial() const {
    return tutorialOverlay && tutorialObject && tutorialObject->activeInHierarchy();
}

bool TradeTutorialController::CanShowTutorial(const std::string& state) const {
    // Only the key's presence counts; a stored 0 also marks the step as done.
    return !engine::Preferences::Instance().HasKey(KeyFor(state));
}

void TradeTutorialController::ShowTutorial(State tutorialState, engine::GameObject* highlightObject) {
    if (!tutorialObject) return;
    currentTutorialState = tutorialState;
    if (stepText) stepText->SetText(STEP_TEXTS[static_cast<std::size_t>(tutorialState)]);
    // The hand points at the highlight's rectangle, its caption beyond it, inside the overlay.
    if (highlightObject && tutorialOverlay)
        PointAt(tutorialOverlay->transform(), *highlightObject, *tutorialObject, tutorialObject->FindChild("hand"),
                tutorialObject->FindChild("Image"));
    tutorialObject->SetActive(true);
    // The other steps leave the button as it is; OnNextButtonAction hides it when leaving Filter.
    if (arenaNextButtonObject && (tutorialState == State::PowerRank || tutorialState == State::Filter)) {
        arenaNextButtonObject->SetActive(true);
    }
}

void TradeTutorialController::ShowTutorialStep(const std::string& step, engine::GameObject* highlight) {
    for (std::size_t i = 0; i < STEP_NAMES.size(); ++i) {
        // A name that matches no step shows nothing and leaves the current state alone.
        if (step == STEP_NAMES[i]) ShowTutorial(static_cast<State>(i), highlight);
    }
}

void TradeTutorialController::DisableTutorial() {
    if (tutorialObject) tutorialObject->SetActive(false);
}

void TradeTutorialController::OnNextButtonAction() {
    if (!arenaNextButtonObject) return;
    if (currentTutorialState == State::Filter) arenaNextButtonObject->SetActive(false);
    // The button moves here, but the state does not advance; that waits for the next ShowTutorial.
    if (currentTutorialState == State::PowerRank) arenaNextButtonObject->transform().SetAnchoredPosition({152, -245});
}

void TradeTutorialController::Awake() { instance = this; }

void TradeTutorialController::OnEnable() {
    // Passed as a condition, so the block follows the tutorial's visibility without being
    // registered anew for each step.
    _back = BackKey::Block(BackRow::TradeTutorial, [this] { return IsShowingTutorial(); });
    // The top bar, the bottom menu and the filter panel hold still while the tutorial shows.
    FeatureRegistry::Current().Offer<TradeTutorial>(*this, "market");
}

void TradeTutorialController::OnDisable() {
    _back.Release();
    FeatureRegistry::Current().Withdraw<TradeTutorial>(*this);
}

void TradeTutorialController::OnDestroy() {
    // A newer controller may have taken over instance in its Awake, and that one must not be
    // cleared.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
