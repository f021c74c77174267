/*
 * Turns a store cell between its front and back. Both flip calls go through CellFlip with the
 * pack's own isFlipped flag, and the two event methods do the visible swap with one shared scale
 * tween, each passing the faces in the opposite order.
 */
#include "src/packwars/store/StorePackItemPW.h"

#include "src/core/GameServices.h"
#include "src/packwars/PackwarsUi.h"
#include "src/ui/CellFlip.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

constexpr float TURN_SECONDS = 0.2f;

// The face comes round edge-on first, as a card turned over.
void Turn(const engine::Ref<engine::GameObject>& shown, const engine::Ref<engine::GameObject>& hidden) {
    pwui::Show(hidden, false);
    pwui::Show(shown, true);
    if (!shown) return;
    engine::RectTransform& at = shown->transform();
    // A tween still running on this face must end before the scale is reset, or both would write
    // the same scale.
    engine::Tweens::Kill(at, true);
    at.SetLocalScale({0, 1, 1});
    engine::Tweens::Scale(at, {1, 1, 1}, TURN_SECONDS).SetEase(engine::Ease::OutQuad);
}

}  // namespace

void StorePackItemPW::FlipButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::store_card_flip);
    CellFlip::Toggle(*this, _pack.isFlipped, 0);
}

void StorePackItemPW::FlipBack() { CellFlip::Back(*this, _pack.isFlipped); }

void StorePackItemPW::OnFlipAnimEvent() { Turn(backFace, frontFace); }

void StorePackItemPW::OnFlipBackAnimEvent() { Turn(frontFace, backFace); }

}  // namespace game
