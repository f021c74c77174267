#pragma once

#include "src/ui/EasingEquations.h"

#include "engine/anim/Tweens.h"
#include "engine/core/RectTransform.h"

namespace game {

// The elastic pulse of a reward tile when it is tapped: its scale shakes by 0.2 around 1 for
// 0.2 s and settles back.
inline void PulseRewardTile(engine::RectTransform& tile) {
    constexpr float STRENGTH = 0.2f;
    constexpr float DURATION = 0.2f;
    engine::Ref<engine::RectTransform> target(&tile);
    engine::Tweens::Value(
        0, 1, DURATION,
        [target](float t) {
            if (!target) return;
            const float scale = 1 + EasingEquations::Punch(STRENGTH, t);
            target->SetLocalScale({scale, scale, 1});
        },
        &tile);
}

}  // namespace game
