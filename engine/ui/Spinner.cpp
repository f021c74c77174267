#include "engine/ui/Spinner.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

void Spinner::Update() {
    // Unscaled: a paused game still shows that it is busy.
    const float turned = transform().localRotationZ() + degreesPerSecond * Time::unscaledDeltaTime();
    transform().SetLocalRotationZ(std::isfinite(turned) ? std::fmod(turned, 360.0f) : 0.0f);
}

}  // namespace engine
