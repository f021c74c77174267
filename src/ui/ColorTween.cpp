/*
 * Writes a triangle wave, driven by game time, into the alpha of the image and text found on its
 * own object.
 */
#include "src/ui/ColorTween.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace game {

namespace {
// A triangle wave between 0 and length.
float PingPong(float t, float length) {
    if (length <= 0) return 0;
    // With length 0.5 and t 0.7 the phase is 0.7, past the peak, so the result is 1 - 0.7 = 0.3.
    const float phase = std::fmod(std::fabs(t), 2 * length);
    return phase <= length ? phase : 2 * length - phase;
}
}  // namespace

void ColorTween::Awake() {
    m = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    t = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

void ColorTween::Update() {
    const float alpha = min + PingPong(engine::Time::time() * speed, value);
    if (m) {
        // Read afresh each frame so that only alpha is overwritten.
        c = m->color();
        c.a = alpha;
        m->SetColor(c);
    }
    if (t) {
        c = t->color();
        c.a = alpha;
        t->SetColor(c);
    }
}

}  // namespace game
