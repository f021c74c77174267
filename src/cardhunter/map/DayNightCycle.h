#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Image;
}

namespace game {

// Lights the map by the local hour: a shade over the map darkens it at night and tints it with
// the fog colour of the hour; the clock runs on from the device's hour at one hour an hour.
class DayNightCycle : public engine::Behaviour {
public:
    using Curve = std::vector<std::pair<float, float>>;  // (hour, value), in hour order

    // The curve's value at hour, straight between its keys and flat beyond its ends.
    static float Evaluate(const Curve& curve, float hour);
    // The clock after deltaSeconds more: above 24 it wraps to 0.
    static float Advance(float currentTime, float deltaSeconds);
    // The device's local hour, minutes dropped.
    static float DeviceHour();

    float currentTime = 0;
    Curve lightCruve = {{0, 0.15f}, {5, 0.2f}, {8, 1}, {18, 1}, {21, 0.2f}, {24, 0.15f}};
    Curve skyboxCurve = {{0, 0}, {5, 0.1f}, {8, 1}, {18, 1}, {21, 0.1f}, {24, 0}};
    engine::Color dayFogColor = {1, 0.96f, 0.85f, 1};
    engine::Color nightFogColor = {0.05f, 0.08f, 0.25f, 1};
    engine::Ref<engine::Image> shade;  // set by the template
    std::function<float()> clock = DeviceHour;  // tests set the hour

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Subscription _pause;
};

}  // namespace game
