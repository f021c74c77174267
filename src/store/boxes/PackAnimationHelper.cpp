/*
 * Sends a pack up and off to one side, then destroys it. The clip's events drive both steps: the
 * first starts the tweens and the last removes the object. The order must be set before the first
 * event fires, as it is read just once, there.
 */
#include "src/store/boxes/PackAnimationHelper.h"

#include "src/store/boxes/Box.h"

#include "engine/anim/Tweens.h"
#include "engine/core/World.h"

namespace game {

namespace {

constexpr float FLIGHT_SECONDS = 0.8f;
constexpr float STAGGER_SECONDS = 0.18f;

}  // namespace

void PackAnimationHelper::Awake() {
    if (!animator) return;
    // The handlers capture this, so their subscriptions are held in members of the helper.
    _fly.value = animator->RegisterEvent("FlyOut", [this](const engine::AnimationEvent&) { FlyOut(); });
    _end.value = animator->RegisterEvent("EndAnimation", [this](const engine::AnimationEvent&) { EndAnimation(); });
}

void PackAnimationHelper::SetView(std::shared_ptr<engine::Sprite> packSprite) {
    Box::ShowPicture(packImageMeshRenderer, packSprite);
}

// Up out of the box and away to the owned packs, the later ones fanned to the side.
void PackAnimationHelper::FlyOut() {
    engine::RectTransform& rect = gameObject().transform();
    const float delay = STAGGER_SECONDS * static_cast<float>(order);
    // Even orders go right and odd ones left, each further out: 0 gives 120, 1 gives -180, 2 gives
    // 240.
    const float side = (order % 2 == 0 ? 1.0f : -1.0f) * (120.0f + 60.0f * static_cast<float>(order));
    engine::Tweens::MoveAnchored(rect, {side, 1200}, FLIGHT_SECONDS).SetDelay(delay).SetEase(engine::Ease::InQuad);
    engine::Tweens::RotateZ(rect, side > 0 ? -20.0f : 20.0f, FLIGHT_SECONDS).SetDelay(delay);
    engine::Tweens::Scale(rect, {0.5f, 0.5f, 1}, FLIGHT_SECONDS).SetDelay(delay);
}

void PackAnimationHelper::EndAnimation() { engine::Destroy(gameObject()); }

}  // namespace game
