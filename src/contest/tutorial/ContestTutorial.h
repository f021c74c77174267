#pragma once

#include "src/model/Position.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <array>

namespace game {

// The hand-pointer overlay that explains team building: steps 1 to 3 on the builder, 4 on the
// captain screen, 5 on the contest details. Next and Skip write what has been seen.
class ContestTutorial : public engine::Behaviour {
public:
    static constexpr char TEMPLATE_PATH[] = "Prefabs/Views/ContestTutorial";

    // Step 1 with the budget left.
    void SetStep1Values(int multiplier);
    // Step 4 with the first filled slot as its sample captain.
    void SetStep4Values(const Position& detail, bool isFlex);
    void SetStep5Values();
    void NextButtonAction();
    void SkipButtonAction();

    int stepCount = 0;
    // Set by the template.
    std::array<engine::Ref<engine::GameObject>, 5> steps;
    engine::Ref<engine::GameObject> go_tutorialHand, skipButtonObject;
    engine::Ref<engine::Text> tutorialHandText, multiplierValueText, playerNameText, positionText, multiplierText;

private:
    void HideAll();
    void Show(int step);
    void TutorialHandPosition(int step);
};

}  // namespace game
