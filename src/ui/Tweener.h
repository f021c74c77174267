#pragma once

#include "src/ui/EasingControl.h"

namespace game {

// An easing control that applies its value to something; by default it removes itself
// once it completes.
class Tweener : public EasingControl {
public:
    static constexpr float DefaultDuration = 1;
    static float DefaultEquation(float start, float end, float t) { return EasingEquations::EaseInOutQuad(start, end, t); }

    bool destroyOnComplete = true;

protected:
    // The completed event, then (with destroyOnComplete) the destroy at the end of the frame.
    void OnComplete() override;
};

}  // namespace game
