#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
class Text;
class GameObject;
}  // namespace engine

namespace game {

enum class TutorialState { Start = 0, PackSelect = 1, CardSelect = 2, ParamterSelect = 3, CardConfirm = 4, SecoundCardConfirm = 5 };

// One step of the walk-through: where the overlay and its hand go, the bubble's text and the
// controls raised above the overlay.
struct TutorialStep {
    engine::Vector2 position;
    float handDirection = 0;  // degrees
    std::string info;
    engine::Vector2 handPosition;
    std::vector<engine::Ref<engine::Canvas>> highlightitems;
};

// The pack-battle walk-through: a hand and a bubble over a cover, pointing at one control at a
// time. Due while the user's record says no pack battle was played yet.
class PackWarsTutorial : public engine::Behaviour {
public:
    static constexpr int SORTING_ORDER = 3;

    // True while the user has not played a pack battle yet (the tutorial is pending).
    bool ShowTutorialPackBattle() const;
    // Shows the step; showing CardConfirm completes the tutorial.
    void ShowTutorial(TutorialState state);
    bool IsShowingTutorial() const;
    void DisableTutorial();
    void ResethightLightObjects();
    // True while the preference named tutorialCompleteKey is absent.
    bool ShowTutorial() const;

    // Set by the template.
    engine::Ref<engine::GameObject> tutorialPrefab, hand;
    engine::Ref<engine::Text> infoText;
    std::vector<TutorialStep> steps;
    TutorialState currentstate = TutorialState::Start;
    int count = 0;
    bool m_ShowTutorial = true;
    std::string tutorialCompleteKey = "PWComplete";
};

}  // namespace game
