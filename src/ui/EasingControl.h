#pragma once

#include "src/ui/EasingEquations.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

#include <functional>

namespace game {

// Drives one value from startValue to endValue over duration seconds through an easing
// equation, frame by frame, with pause, reverse, loops and events.
class EasingControl : public engine::Behaviour {
public:
    enum class TimeType { Normal = 0, Real = 1, Fixed = 2 };
    enum class PlayState { Stopped = 0, Paused = 1, Playing = 2, Reversing = 3 };
    enum class EndBehaviour { Constant = 0, Reset = 1 };
    enum class LoopType { Repeat = 0, PingPong = 1 };
    using Equation = std::function<float(float start, float end, float t)>;

    // The step of TimeType::Fixed, counted on game time.
    static constexpr float FIXED_TIME_STEP = 0.02f;

    EasingControl() = default;
    // A copy (of a template) takes the settings; it starts stopped, with no listeners.
    EasingControl(const EasingControl& other);

    void Play();
    void Reverse();
    void Pause();
    void Resume();
    void Stop();
    void SeekToBeginning();
    // Straight interpolation at that time: the equation is not applied.
    void SeekToTime(float seconds);
    void SeekToEnd();
    void SetPlayState(PlayState target);

    PlayState playState() const { return _playState; }
    PlayState previousPlayState() const { return _previousPlayState; }
    // 0..1 through the current pass.
    float currentTime() const { return _currentTime; }
    float currentValue() const { return _currentValue; }
    // The change of currentValue in the last update.
    float currentOffset() const { return _currentOffset; }
    bool IsPlaying() const { return _playState == PlayState::Playing || _playState == PlayState::Reversing; }

    // Each is raised with the control as sender.
    engine::Event<EasingControl&> updateEvent;
    engine::Event<EasingControl&> stateChangeEvent;
    engine::Event<EasingControl&> completedEvent;
    engine::Event<EasingControl&> loopedEvent;

    TimeType timeType = TimeType::Normal;
    EndBehaviour endBehaviour = EndBehaviour::Constant;
    LoopType loopType = LoopType::Repeat;
    float startValue = 0;
    float endValue = 1;
    float duration = 1;  // seconds of one pass; 0 or less finishes a pass on its first tick
    int loopCount = 0;   // passes after the first; negative repeats forever
    Equation equation = EasingEquations::Linear;
    int loops = 0;       // passes finished

protected:
    virtual void OnUpdate();
    virtual void OnLoop();
    virtual void OnComplete();
    virtual void OnStateChange();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task Ticker(unsigned generation);
    void Tick(float elapsed);
    void SeekToNormalizedTime(float t);
    void StopTicking();

    PlayState _playState = PlayState::Stopped;
    PlayState _previousPlayState = PlayState::Stopped;
    float _currentTime = 0;
    float _currentValue = 0;
    float _currentOffset = 0;
    engine::TaskId _ticker = 0;
    unsigned _tickGeneration = 0;  // bumped whenever the ticking task is stopped
    bool _deactivating = false;     // inside OnDisable, still treated as active
};

}  // namespace game
