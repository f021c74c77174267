#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/NotCopied.h"

#include <memory>

namespace game {

class StorePackItem;
class StoreVIPItem;

// Relays the events of a cell's flip clip to the cell that flips: halfway through, the faces
// change. The template sets one of the cells.
class FlipAnimationHelper : public engine::Behaviour {
public:
    static constexpr float FLIP_SECONDS = 0.3f;
    // The clips of a flipping cell: "Flip" and "FlipBack", each changing faces at mid-turn.
    static std::shared_ptr<const engine::AnimatorController> Clips();

    void OnFlipAnimationAction();
    void OnFlipBackAnimationAction();

    engine::Ref<engine::Animator> animator;  // set by the template
    engine::Ref<StoreVIPItem> vipItem;       // set by the template
    engine::Ref<StorePackItem> pack;         // set by the template

protected:
    void Awake() override;

private:
    engine::detail::NotCopied<engine::Subscription> _flip, _back, _turn;
};

}  // namespace game
