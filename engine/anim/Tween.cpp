/*
 * Forwards each call on a handle to the TweenState it shares with the runner, and does nothing
 * when the handle is empty. Setters return the handle itself so that calls chain, and the four
 * callback setters go through SetCallback, which picks the slot by member pointer.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenState.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (_state) _state->SetEase(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_state) _state->SetDelay(seconds);
    return *this;
}

// The state turns a count of 0 into 1 and any negative count into -1.
Tween& Tween::SetLoops(int count, LoopType type) {
    if (_state) _state->SetLoops(count, type);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (_state) _state->SetUnscaled(unscaled);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    return SetCallback(&detail::TweenState::onStart, std::move(callback));
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return SetCallback(&detail::TweenState::onUpdate, std::move(callback));
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    return SetCallback(&detail::TweenState::onStepComplete, std::move(callback));
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return SetCallback(&detail::TweenState::onComplete, std::move(callback));
}

// Each slot holds one callback, so a second call replaces the first.
Tween& Tween::SetCallback(Callback detail::TweenState::*slot, Callback callback) {
    // An ended tween has released its callbacks and would never release this one.
    if (_state && _state->IsActive()) (*_state).*slot = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (_state) _state->Kill(complete);
}

// The delay stands still too while paused, but losing the target still ends the tween.
void Tween::Pause() {
    if (_state) _state->SetPaused(true);
}

void Tween::Play() {
    if (_state) _state->SetPaused(false);
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

bool Tween::IsPlaying() const { return _state && _state->IsPlaying(); }

}  // namespace engine
