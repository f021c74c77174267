/*
 * Plays the flip of a store cell. A trigger starts a clip whose first event squeezes the cell to
 * zero width and widens it again, and whose middle event tells the pack or VIP item to change
 * faces. The two run on separate clocks, animator and tween, and meet at half of FLIP_SECONDS.
 */
#include "src/store/cells/FlipAnimationHelper.h"

#include "src/store/packs/StorePackItem.h"
#include "src/store/vip/StoreVIPItem.h"

#include "engine/anim/Tweens.h"

namespace game {

// Built on the first call and then shared, since the controller is const and holds no state of a
// single cell.
std::shared_ptr<const engine::AnimatorController> FlipAnimationHelper::Clips() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using Mode = engine::AnimatorConditionMode;
        auto c = std::make_shared<engine::AnimatorController>();
        const float half = FLIP_SECONDS / 2;
        c->AddState({"Front", 1, true});
        // If FLIP_SECONDS were 0.4, the face event would come at 0.2, just when the squeeze
        // reaches zero width and hides the change.
        c->AddState({"Flip", FLIP_SECONDS, false, 1, {{0, "Turn"}, {half, "OnFlipAnimationAction"}}});
        c->AddState({"Back", 1, true});
        c->AddState({"FlipBack", FLIP_SECONDS, false, 1, {{0, "Turn"}, {half, "OnFlipBackAnimationAction"}}});
        c->AddTrigger("Flip").AddTrigger("FlipBack");
        c->AddTransition({"Front", "Flip", {{Mode::If, "Flip"}}});
        // There is no condition here: the state moves on by itself once the clip has played to its
        // end.
        c->AddTransition({"Flip", "Back", {}, true, 1});
        c->AddTransition({"Back", "FlipBack", {{Mode::If, "FlipBack"}}});
        // Lets a cell be turned back while still flipping, without first reaching Back.
        c->AddTransition({"Flip", "FlipBack", {{Mode::If, "FlipBack"}}});
        c->AddTransition({"FlipBack", "Front", {}, true, 1});
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

void FlipAnimationHelper::Awake() {
    // An animator already assigned is kept. With none at all, no events are registered and this
    // helper stays idle.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator) return;
    // The handlers capture this, so their registrations are kept in members of the helper.
    _flip.value = animator->RegisterEvent("OnFlipAnimationAction", [this](const engine::AnimationEvent&) { OnFlipAnimationAction(); });
    _back.value = animator->RegisterEvent("OnFlipBackAnimationAction", [this](const engine::AnimationEvent&) { OnFlipBackAnimationAction(); });
    // The turn itself: edge-on at the half, square again at the end.
    _turn.value = animator->RegisterEvent("Turn", [this](const engine::AnimationEvent&) {
        engine::RectTransform& rect = gameObject().transform();
        engine::Tweens::Scale(rect, {0, 1, 1}, FLIP_SECONDS / 2).OnComplete([self = engine::Ref(this)] {
            if (self) engine::Tweens::Scale(self->gameObject().transform(), {1, 1, 1}, FLIP_SECONDS / 2);
        });
    });
}

// The VIP item takes precedence: if both are set, only it is told. With neither, the event has no
// effect.
void FlipAnimationHelper::OnFlipAnimationAction() {
    if (vipItem) return vipItem->OnFlipAnimEvent();
    if (pack) pack->OnFlipAnimEvent();
}

void FlipAnimationHelper::OnFlipBackAnimationAction() {
    if (vipItem) return vipItem->OnFlipBackAnimEvent();
    if (pack) pack->OnFlipBackAnimEvent();
}

}  // namespace game
