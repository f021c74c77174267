/*
 * Shows the pack-battle walk-through one step at a time, moving a single overlay, hand and text to
 * the step's data and raising the controls it points at. ShowTutorial with a state opens or moves
 * it; DisableTutorial lowers the controls and hides the overlay. Whether it is due is read from
 * the user's record, which the confirm step itself changes.
 */
#include "src/packwars/PackWarsTutorial.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/services/Session.h"
#include "src/model/UserDetailsResponseModel.h"

#include "engine/core/GameObject.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

bool PackWarsTutorial::ShowTutorialPackBattle() const {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user && user->is_pack_battle == 0;
}

void PackWarsTutorial::ShowTutorial(TutorialState state) {
    // Counts changes of step, not calls. As currentstate begins at Start, showing Start first
    // leaves the count at 0.
    if (state != currentstate) ++count;
    currentstate = state;
    // Completion is recorded when this step appears, not when the player finishes it. From here on
    // ShowTutorialPackBattle returns false although the overlay is still up.
    if (state == TutorialState::CardConfirm) {
        engine::Preferences::Instance().SetString("PackBattleTutorial", "true");
        if (UserDetailsResponseModel* user = GameServices::Current().user()) user->is_pack_battle = 1;
        Session::Current().PackBattleTutorialCompleted();
    }
    // Lowers the controls of every step first; otherwise those of the previous step would stay
    // raised beside the new ones.
    ResethightLightObjects();
    const auto index = static_cast<std::size_t>(state);
    // A state beyond the list has no step: with five entries, SecoundCardConfirm (5) gives null.
    // The overlay still opens, but keeps its last place and text.
    const TutorialStep* step = index < steps.size() ? &steps[index] : nullptr;
    if (tutorialPrefab && step) tutorialPrefab->transform().SetAnchoredPosition(step->position);
    if (hand && step) {
        hand->transform().SetLocalRotationZ(step->handDirection);
        hand->transform().SetAnchoredPosition(step->handPosition);
    }
    if (infoText && step) infoText->SetText(step->info);
    if (tutorialPrefab) tutorialPrefab->SetActive(true);
    gameObject().SetActive(true);
    if (!step) return;
    for (const auto& canvas : step->highlightitems) {
        if (!canvas) continue;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SORTING_ORDER);
    }
}

bool PackWarsTutorial::IsShowingTutorial() const { return tutorialPrefab && tutorialPrefab->activeInHierarchy(); }

void PackWarsTutorial::DisableTutorial() {
    ResethightLightObjects();
    if (tutorialPrefab) tutorialPrefab->SetActive(false);
}

void PackWarsTutorial::ResethightLightObjects() {
    for (const TutorialStep& step : steps) {
        for (const auto& canvas : step.highlightitems) {
            if (canvas) canvas->SetOverrideSorting(false);
        }
    }
}

bool PackWarsTutorial::ShowTutorial() const {
    return m_ShowTutorial && !engine::Preferences::Instance().HasKey(tutorialCompleteKey);
}

}  // namespace game
