#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/NotCopied.h"

#include <functional>
#include <memory>

namespace game {

// The state machines of the card views and their clip events. A flip turns the card's face
// edge-on and back (a squeeze along x, since the canvas has no depth); halfway, "ChangeView"
// lets the view swap the sides.
struct CardAnimations {
    static constexpr const char* FRONT = "Front";  // tile: turn to the front
    static constexpr const char* BACK = "Back";    // tile: turn to the back
    static constexpr const char* SCALE_UP = "ScaleUp";
    static constexpr const char* NORMAL_END = "NormalEnd";
    static constexpr const char* FLIP_TO_BACK = "Card_Flip_FrontToBack";
    static constexpr const char* FLIP_TO_FRONT = "Card_Flip_BackToFront";
    static constexpr const char* SHOWN = "Shown";
    static constexpr const char* LIMITED_INSERT_START = "LimitedInsertStart";
    static constexpr const char* LIMITED_INSERT_END = "LimitedInsertEnd";
    static constexpr const char* SPECIAL_CARD_BIG_NEED = "SpecialCardBigNeed";
    static constexpr const char* SHINING = "Shining";

    // Clip events.
    static constexpr const char* FLIP_START = "FlipStart";
    static constexpr const char* CHANGE_VIEW = "ChangeView";
    static constexpr const char* ENABLING_FRONT = "EnablingFront";
    static constexpr const char* CARD_SLIDE_DOWN_COMPLETED = "CardSlideDownCompleted";

    static constexpr float FLIP_SECONDS = 0.36f;
    static constexpr float SCALE_UP_SECONDS = 0.4f;
    static constexpr float END_SECONDS = 0.35f;

    // Tiles: "Idle", then "Front" or "Back" by their triggers.
    static std::shared_ptr<const engine::AnimatorController> Tile();
    // The full card's main animator: "ScaleUp" (raises EnablingFront at its end), "Shown", the
    // two flips (played by name), "NormalEnd" (raises CardSlideDownCompleted at its end).
    static std::shared_ptr<const engine::AnimatorController> BigCard();
    // The full card's special-card glow: "LimitedInsertStart", "LimitedInsertEnd",
    // "SpecialCardBigNeed", and a copy row's "Shining".
    static std::shared_ptr<const engine::AnimatorController> SpecialCard();
};

// On the object of a card animator: squeezes target along x at a flip's start and opens it
// again when the sides change, and hands "ChangeView" on.
class CardFlipper : public engine::Behaviour {
public:
    std::function<void()> onChangeView;        // set by the view that owns the card
    engine::Ref<engine::RectTransform> target;  // set by the template
    engine::Ref<engine::Animator> animator;     // set by the template

protected:
    void Awake() override;

private:
    // A pooled copy registers its own in Awake.
    engine::detail::NotCopied<engine::Subscription> _start, _change;
};

}  // namespace game
