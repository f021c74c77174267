#include "src/ui/Timer.h"

#include "src/base/ClockCountdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

Timer& Timer::Createtimer(float duration, std::function<void()> trigger, const std::string& name) {
    auto& go = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(go);
    auto& timer = go.AddComponent<Timer>();
    timer.Starttimer(duration, std::move(trigger));
    return timer;
}

void Timer::Starttimer(float duration, std::function<void()> trigger) {
    currenttime = totaltime = duration;
    if (!m_MyEvent) m_MyEvent = std::make_unique<engine::Event<>>();
    if (trigger) m_MyEvent->Add(std::move(trigger));
}

void Timer::DestroyTime() {
    if (m_MyEvent) m_MyEvent->Clear();
    m_MyEvent.reset();
    engine::Destroy(gameObject());
}

void Timer::Update() {
    if (currenttime <= 0) {
        if (!m_MyEvent) return;
        auto ended = std::move(m_MyEvent);  // a listener may start or destroy this timer
        ended->Raise();
        DestroyTime();
        return;
    }
    if (pause) return;
    tick += engine::Time::deltaTime();
    if (tick >= 1) {
        // Whole seconds: the overshoot counts toward the next one, so the countdown keeps
        // pace with the clock, and a long frame counts every second it took.
        const float whole = std::floor(tick);
        tick -= whole;
        currenttime -= whole;
    }
}

std::string Timer::GetFormatedText() const {
    const auto clock = ClockCountdown::From(currenttime > 0 ? static_cast<long long>(currenttime) : 0);
    if (clock.hours <= 0) return fmt::format("{:02}:{:02}", clock.minutes, clock.seconds);
    return clock.Text();
}

}  // namespace game
