#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"

#include <memory>

namespace game {

// The overlay's animation: "Opening", then "Loop" (its start is the loop point) until the
// trigger "End", then "Closing", whose end removes the overlay.
std::shared_ptr<const engine::AnimatorController> TransitionAnimatorController();

// The transition scene: the overlay canvas with its animator and the loader.
void BuildTransitionScene(engine::Scene& scene);

}  // namespace game
