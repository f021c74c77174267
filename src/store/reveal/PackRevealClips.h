#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace game::PackRevealClips {

// The clips of the pack reveal and the order of their events: the opening (cut, squeeze,
// cards out), the cards group coming out, one card of the stack, the card's limited-insert
// background and the rarity panel. Each is defined once and shared.
std::shared_ptr<const engine::AnimatorController> Opening();
std::shared_ptr<const engine::AnimatorController> CardsGroup();
std::shared_ptr<const engine::AnimatorController> Card();
std::shared_ptr<const engine::AnimatorController> InsertBackground();
std::shared_ptr<const engine::AnimatorController> RarityPanel();

// Seconds from the purchase trigger to the cards' popup end, for tests and drivers that wait.
constexpr float OPEN_SECONDS = 1.4f;
constexpr float SQUEEZE_MID = 0.5f;
constexpr float POPUP_SECONDS = 0.8f;
// The slide of a swiped card: its middle and its end.
constexpr float SLIDE_MID = 0.2f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float FLIP_SECONDS = 0.3f;

}  // namespace game::PackRevealClips
