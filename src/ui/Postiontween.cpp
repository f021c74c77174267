/*
 * Starts an endless back-and-forth tween and kills it on destruction, as it never ends by itself.
 */
#include "src/ui/Postiontween.h"

#include "engine/anim/Tweens.h"
#include "engine/core/RectTransform.h"

namespace game {

void Postiontween::Start() {
    _tween = engine::Tweens::MoveAnchored(transform(), targetPos.xy(), speed).SetLoops(-1, engine::LoopType::Yoyo);
}

void Postiontween::OnDestroy() { _tween.Kill(); }

}  // namespace game
