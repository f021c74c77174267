#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

namespace game {

// The five-step tutorial kick-tac-toe shows on the first entry; once finished it is never
// shown again on this device.
class MiniGameTutorial : public engine::Behaviour {
public:
    static constexpr int STEPS = 5;

    void Show(int step);
    void HideAll();
    void NextButtonAction();
    void SetStepValues();

    int stepCount = 1;
    // Set by the template.
    std::array<engine::Ref<engine::GameObject>, STEPS> steps;
    engine::Ref<engine::GameObject> NextButton;
};

}  // namespace game
