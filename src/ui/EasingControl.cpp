/*
 * Turns elapsed frame time into a moving value: a coroutine feeds Tick, which advances a 0..1
 * position, eases it, stores the value and raises the events. State changes go through
 * SetPlayState, which starts or ends that coroutine, so at most one is current. While the
 * component is inactive, a requested state is parked as Paused and taken up by OnEnable. Seeking
 * moves the position without touching the play state.
 */
#include "src/ui/EasingControl.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {
// Equal within float tolerance, relative to the larger of the two.
bool Approximately(float a, float b) {
    // Against a goal of 0 the relative tolerance shrinks along with the value, so a reverse pass
    // finishes because Tick clamps to exactly 0, not because it came close.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8);
}
}  // namespace

EasingControl::EasingControl(const EasingControl& other)
    : engine::Behaviour(other),
      timeType(other.timeType),
      endBehaviour(other.endBehaviour),
      loopType(other.loopType),
      startValue(other.startValue),
      endValue(other.endValue),
      duration(other.duration),
      loopCount(other.loopCount),
      equation(other.equation) {}

// Resume acts only on Paused, so a control that was never played stays stopped when enabled.
void EasingControl::OnEnable() { Resume(); }

void EasingControl::OnDisable() {
    // The engine has already marked the component inactive; the pause must still record what
    // was playing so that activation resumes it.
    _deactivating = true;
    Pause();
    _deactivating = false;
    StopTicking();
}

void EasingControl::Play() { SetPlayState(PlayState::Playing); }
void EasingControl::Reverse() { SetPlayState(PlayState::Reversing); }

void EasingControl::Pause() {
    if (IsPlaying()) SetPlayState(PlayState::Paused);
}

void EasingControl::Resume() {
    if (_playState == PlayState::Paused) SetPlayState(_previousPlayState);
}

void EasingControl::Stop() {
    SetPlayState(PlayState::Stopped);
    // Cleared after SetPlayState, which has just stored the state being left here.
    _previousPlayState = PlayState::Stopped;
    loops = 0;
    if (endBehaviour == EndBehaviour::Reset) SeekToTime(0);
}

void EasingControl::SetPlayState(PlayState target) {
    // Only the request is kept: no event is raised and no ticker starts until activation resumes
    // it.
    if (!isActiveAndEnabled() && !_deactivating) {
        _playState = PlayState::Paused;
        _previousPlayState = target;
        return;
    }
    if (target == _playState) return;
    _previousPlayState = _playState;
    _playState = target;
    OnStateChange();
    StopTicking();
    // The state is read again here because a listener of the change may have set another one; the
    // ticker its nested call started has just been stopped and is replaced.
    if (IsPlaying() && !_deactivating) _ticker = engine::StartCoroutine(*this, Ticker(_tickGeneration));
}

void EasingControl::StopTicking() {
    // The new number also ends a Ticker that is itself running this call, at its next check.
    ++_tickGeneration;
    if (_ticker) engine::StopCoroutine(_ticker);
    _ticker = 0;
}

engine::Task EasingControl::Ticker(unsigned generation) {
    float fixedTime = 0;
    while (generation == _tickGeneration) {
        co_await engine::NextFrame{};
        if (generation != _tickGeneration) co_return;
        switch (timeType) {
            case TimeType::Normal: Tick(engine::Time::deltaTime()); break;
            case TimeType::Real: Tick(engine::Time::unscaledDeltaTime()); break;
            case TimeType::Fixed:
                fixedTime += engine::Time::deltaTime();
                // The remainder carries over: a 0.05 s frame gives two steps of 0.02 and leaves
                // about 0.01. The generation check ends the catch-up once a step stops or turns
                // the control.
                while (fixedTime >= FIXED_TIME_STEP && generation == _tickGeneration) {
                    fixedTime -= FIXED_TIME_STEP;
                    Tick(FIXED_TIME_STEP);
                }
                break;
        }
    }
}

void EasingControl::Tick(float elapsed) {
    const bool forward = _playState == PlayState::Playing;
    const float goal = forward ? 1.0f : 0.0f;
    if (duration > 0) {
        const float step = elapsed / duration;
        _currentTime = std::clamp(_currentTime + (forward ? step : -step), 0.0f, 1.0f);
    } else {
        _currentTime = goal;
    }
    const bool done = Approximately(_currentTime, goal);

    const float eased = equation ? equation(0, 1, _currentTime) : EasingEquations::Linear(0, 1, _currentTime);
    // The equation works on 0..1 and is scaled here, so an overshoot carries over: from 10 to 20,
    // an eased 1.1 gives 21.
    const float value = startValue + (endValue - startValue) * eased;
    _currentOffset = value - _currentValue;
    _currentValue = value;
    OnUpdate();

    if (!done) return;
    ++loops;
    // With loopCount 2, passes one and two loop and the third completes.
    if (loopCount < 0 || loops <= loopCount) {
        if (loopType == LoopType::PingPong) SetPlayState(forward ? PlayState::Reversing : PlayState::Playing);
        else SeekToTime(0);
        OnLoop();
    } else {
        // Raised before Stop, so listeners can read the final value before EndBehaviour::Reset
        // rewinds it.
        OnComplete();
        Stop();
    }
}

void EasingControl::SeekToTime(float seconds) {
    // Without a positive duration there is nothing to divide by: a positive time means the end,
    // anything else the beginning.
    SeekToNormalizedTime(duration > 0 ? seconds / duration : (seconds > 0 ? 1.0f : 0.0f));
}

void EasingControl::SeekToBeginning() { SeekToNormalizedTime(0); }
void EasingControl::SeekToEnd() { SeekToNormalizedTime(1); }

void EasingControl::SeekToNormalizedTime(float t) {
    _currentTime = std::clamp(t, 0.0f, 1.0f);
    const float value = startValue + _currentTime * (endValue - startValue);
    _currentOffset = value - _currentValue;
    _currentValue = value;
    OnUpdate();
}

void EasingControl::OnUpdate() { updateEvent.Raise(*this); }
void EasingControl::OnLoop() { loopedEvent.Raise(*this); }
void EasingControl::OnComplete() { completedEvent.Raise(*this); }
void EasingControl::OnStateChange() { stateChangeEvent.Raise(*this); }

}  // namespace game
