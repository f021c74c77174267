/*
 * Listens for three named clip events on a card's animator and relays them: one starts the video,
 * one raises the static event on which open full cards destroy themselves, and one grows the skip
 * button.
 */
#include "src/collection/bigcard/AnimationEventHandler.h"

#include "src/collection/bigcard/BigCardView.h"
#include "src/collection/cards/CardAnimations.h"

#include "engine/anim/Tweens.h"

namespace game {

void AnimationEventHandler::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator) return;
    _front = animator->RegisterEvent(CardAnimations::ENABLING_FRONT, [this](const engine::AnimationEvent&) { EnablingFront(); });
    _slide = animator->RegisterEvent(CardAnimations::CARD_SLIDE_DOWN_COMPLETED,
                                     [this](const engine::AnimationEvent&) { CardSlideDownCompleted(); });
    _pack = animator->RegisterEvent(START_PACK_OPEN, [this](const engine::AnimationEvent&) { OnStartPackOpen(); });
}

void AnimationEventHandler::EnablingFront() {
    if (mBigCardViewInstance && mBigCardViewInstance->item.is_video) mBigCardViewInstance->PlayVideo();
}

void AnimationEventHandler::CardSlideDownCompleted() { OnCardSlideDownCompleted.Raise(); }

void AnimationEventHandler::OnStartPackOpen() {
    // The climb is two parents up, then down to a child by name; if any of these is missing,
    // nothing is scaled.
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* reveal = parent ? parent->parent() : nullptr;
    engine::GameObject* skip = reveal ? reveal->FindChild(SKIP_BUTTON) : nullptr;
    if (skip) engine::Tweens::Scale(skip->transform(), {1, 1, 1}, SKIP_SECONDS);
}

}  // namespace game
