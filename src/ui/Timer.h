#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// A countdown of whole seconds of frame time that fires its end event once, then removes
// its object. Its object is kept across scene loads: owners destroy the timers they start.
class Timer : public engine::Behaviour {
public:
    // A new kept object named name with a started timer.
    static Timer& Createtimer(float duration, std::function<void()> trigger, const std::string& name);

    void Starttimer(float duration, std::function<void()> trigger);
    void Pausetime() { pause = true; }
    void Resumetime() { pause = false; }
    void ChangeTime(float timeinsecs) { currenttime = timeinsecs; }
    // Drops the end event with its listeners and removes the timer's object; nothing fires.
    void DestroyTime();
    // "mm:ss" under an hour, else "hh:mm:ss" with the whole hours (26 hours read 26:00:00).
    std::string GetFormatedText() const;

    float currenttime = 0;  // seconds left
    float totaltime = 0;
    std::unique_ptr<engine::Event<>> m_MyEvent;  // made by Starttimer
    bool pause = false;
    float tick = 0;  // frame time toward the next whole second

protected:
    void Update() override;
};

}  // namespace game
