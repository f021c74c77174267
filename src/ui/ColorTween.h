#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Pulses the transparency of the image and the text on its object: alpha rises from min to
// min + value and falls back, a round trip every 2 * value / speed seconds of game time
// (once a second with the defaults).
class ColorTween : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m;
    engine::Ref<engine::Text> t;
    engine::Color c;
    float value = 0.5f;
    float min = 0.4f;
    float speed = 1;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
