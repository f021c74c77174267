#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Moves its rectangle to targetPos (its anchored position) over speed seconds and back, forever.
class Postiontween : public engine::Behaviour {
public:
    engine::Vector3 targetPos;
    float speed = 1;  // seconds of one way

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween _tween;
};

}  // namespace game
