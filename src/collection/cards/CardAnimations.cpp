/*
 * Defines the state machines that animate cards and the component that carries out a flip. Each
 * machine is built on first use and then shared by its users. The flip clips move nothing
 * themselves here: they raise events at set times, and CardFlipper answers those by scaling its
 * target and calling the owner's callback.
 */
#include "src/collection/cards/CardAnimations.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace game {

namespace {

using Mode = engine::AnimatorConditionMode;

std::vector<engine::AnimatorCondition> On(const char* trigger) { return {{Mode::If, trigger}}; }

// The sides change at half of 0.36 seconds, so at 0.18, when the face is squeezed flat.
std::vector<engine::AnimationEvent> FlipEvents() {
    return {{0, CardAnimations::FLIP_START}, {CardAnimations::FLIP_SECONDS / 2, CardAnimations::CHANGE_VIEW}};
}

// Only a pointer to const leaves the builders, so users of a shared controller cannot alter it for
// the others through that pointer.
std::shared_ptr<const engine::AnimatorController> Freeze(std::shared_ptr<engine::AnimatorController> c) {
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CardAnimations::Tile() {
    // A local static is initialised once, even with several threads calling, and later calls
    // return the same controller.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true});
        c->AddState({FRONT, FLIP_SECONDS, false, 1, FlipEvents()});
        c->AddState({BACK, FLIP_SECONDS, false, 1, FlipEvents()});
        c->AddTrigger(FRONT).AddTrigger(BACK);
        const std::string any(engine::AnimatorController::ANY_STATE);
        // Starting from any state lets a new trigger turn the tile even while another flip is
        // running.
        c->AddTransition({any, FRONT, On(FRONT)});
        c->AddTransition({any, BACK, On(BACK)});
        // No condition is given, so the return to "Idle" depends only on the clip reaching its
        // end.
        c->AddTransition({FRONT, "Idle", {}, true, 1});
        c->AddTransition({BACK, "Idle", {}, true, 1});
        return Freeze(std::move(c));
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> CardAnimations::BigCard() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Hidden", 1, true});
        c->AddState({SCALE_UP, SCALE_UP_SECONDS, false, 1, {{SCALE_UP_SECONDS, ENABLING_FRONT}}});
        c->AddState({SHOWN, 1, true});
        c->AddState({FLIP_TO_BACK, FLIP_SECONDS, false, 1, FlipEvents()});
        auto toFront = FlipEvents();
        // Only the turn to the front raises this extra event, at 0.36 seconds, when the flip is
        // complete. The turn to the back ends without it.
        toFront.push_back({FLIP_SECONDS, ENABLING_FRONT});
        c->AddState({FLIP_TO_FRONT, FLIP_SECONDS, false, 1, toFront});
        c->AddState({NORMAL_END, END_SECONDS, false, 1, {{END_SECONDS, CARD_SLIDE_DOWN_COMPLETED}}});
        c->AddState({"Closed", 1, true});
        c->AddTrigger(SCALE_UP).AddTrigger(NORMAL_END);
        const std::string any(engine::AnimatorController::ANY_STATE);
        c->AddTransition({"Hidden", SCALE_UP, On(SCALE_UP)});
        c->AddTransition({SCALE_UP, SHOWN, {}, true, 1});
        c->AddTransition({FLIP_TO_BACK, SHOWN, {}, true, 1});
        c->AddTransition({FLIP_TO_FRONT, SHOWN, {}, true, 1});
        // Closing can begin from any state, so also during a flip or while the card is still
        // scaling up.
        c->AddTransition({any, NORMAL_END, On(NORMAL_END)});
        c->AddTransition({NORMAL_END, "Closed", {}, true, 1});
        return Freeze(std::move(c));
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> CardAnimations::SpecialCard() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle", 1, true});
        c->AddState({LIMITED_INSERT_START, 1.2f, true});
        // Unlike the other states here this one does not loop, which lets it run out and return to
        // "Idle" below.
        c->AddState({LIMITED_INSERT_END, END_SECONDS});
        c->AddState({SPECIAL_CARD_BIG_NEED, 1.2f, true});
        c->AddState({SHINING, 1.2f, true});
        const std::string any(engine::AnimatorController::ANY_STATE);
        // Each name serves as both trigger and state, so the two must stay equal for the
        // transition to find its target.
        for (const char* trigger : {LIMITED_INSERT_START, LIMITED_INSERT_END, SPECIAL_CARD_BIG_NEED, SHINING}) {
            c->AddTrigger(trigger);
            c->AddTransition({any, trigger, On(trigger)});
        }
        c->AddTransition({LIMITED_INSERT_END, "Idle", {}, true, 1});
        return Freeze(std::move(c));
    }();
    return controller;
}

void CardFlipper::Awake() {
    // An animator set beforehand is kept; otherwise the one on the same object is used. With
    // neither, no events are registered and flips have no effect here.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator) return;
    constexpr float HALF = CardAnimations::FLIP_SECONDS / 2;
    _start.value = animator->RegisterEvent(CardAnimations::FLIP_START, [this](const engine::AnimationEvent&) {
        if (target) engine::Tweens::Scale(*target, {0, 1, 1}, HALF);
    });
    _change.value = animator->RegisterEvent(CardAnimations::CHANGE_VIEW, [this](const engine::AnimationEvent&) {
        if (target) {
            // The squeeze lasts as long as the wait for this event, so it may not have quite
            // finished. Stopping it first keeps two tweens from working on the same scale.
            engine::Tweens::Kill(*target);
            engine::Tweens::Scale(*target, {1, 1, 1}, HALF);
        }
        // Called even without a target, so the view still swaps its sides when nothing is there to
        // squeeze.
        if (onChangeView) onChangeView();
    });
}

}  // namespace game
