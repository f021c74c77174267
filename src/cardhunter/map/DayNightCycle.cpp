/*
 * Keeps a local hour running and turns it into the colour and opacity of one shade image. Start
 * and each pause event reread the clock function; Update moves the hour on by the frame's time and
 * samples both curves at it, one for the opacity and one for the blend of the fog colours.
 */
#include "src/cardhunter/map/DayNightCycle.h"

#include "engine/device/AppLifecycle.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <ctime>

namespace game {

namespace {

constexpr float HOURS = 24;
constexpr float DARKEST_SHADE = 0.55f;

}  // namespace

float DayNightCycle::Evaluate(const Curve& curve, float hour) {
    if (curve.empty()) return 0;
    if (hour <= curve.front().first) return curve.front().second;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const auto& [h1, v1] = curve[i];
        if (hour > h1) continue;
        const auto& [h0, v0] = curve[i - 1];
        // Between the keys (5, 0.2) and (8, 1), hour 6.5 gives 0.2 + 0.8 * 1.5 / 3 = 0.6.
        return h1 > h0 ? v0 + (v1 - v0) * (hour - h0) / (h1 - h0) : v1;
    }
    return curve.back().second;
}

float DayNightCycle::Advance(float currentTime, float deltaSeconds) {
    currentTime += deltaSeconds / 3600;
    // Exactly 24 is kept, and what runs past it is dropped, not carried over.
    return currentTime > HOURS ? 0 : currentTime;
}

float DayNightCycle::DeviceHour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<float>(local.tm_hour);
}

void DayNightCycle::OnEnable() {
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool) { currentTime = clock(); });
}

void DayNightCycle::OnDisable() { _pause.Release(); }

void DayNightCycle::Start() { currentTime = clock(); }

void DayNightCycle::Update() {
    currentTime = Advance(currentTime, engine::Time::deltaTime());
    if (!shade) return;
    const float light = Evaluate(lightCruve, currentTime);
    const float sky = Evaluate(skyboxCurve, currentTime);
    const auto blend = [sky](float night, float day) { return night + (day - night) * sky; };
    // At light 0.15 the opacity is 0.85 * 0.55 = 0.4675; at light 1 it is 0, so the tint no longer
    // shows.
    shade->SetColor({blend(nightFogColor.r, dayFogColor.r), blend(nightFogColor.g, dayFogColor.g),
                     blend(nightFogColor.b, dayFogColor.b), (1 - light) * DARKEST_SHADE});
}

}  // namespace game
