#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

struct FrameClock;

enum class AnimatorUpdateMode {
    Normal = 0,        // game time: stands still while the time scale is 0
    UnscaledTime = 1,  // real time
};

// Plays an AnimatorController on its object: one current state whose clip time advances once
// a frame (after Update and the tasks) while the animator is enabled and its object active.
// Transitions are checked every frame and switch at once; clip events call the handlers that
// components of the object registered by name. Play and the parameter setters act at once;
// the events of an entered state's start fire in the next animator tick.
class Animator : public Behaviour {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    Animator() = default;
    // A copy (Instantiate) has the same controller and settings, starts in the default state
    // and has no handlers: the copied components register their own.
    Animator(const Animator& other);

    // Enters the default state with every parameter at its default. The controller is shared:
    // one definition serves any number of animators.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

    // Enters the state at normalizedTime (0 the start, 1 the end of its clip), also when it is
    // the current one. An unknown name is reported and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0);

    // Parameters. A name the controller lacks (or of another type) is reported once and ignored;
    // a getter then answers the type's zero.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Empty without a controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view name) const;
    // Clip time over clip length; past 1 once a clip has ended, and one more each loop.
    float normalizedTime() const;
    float speed() const { return _speed; }
    // Multiplies every state's speed; negative counts as 0.
    void SetSpeed(float speed);
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // The handler of the clip events called functionName, for as long as the subscription is
    // kept (hold it in the registering component, so it goes with it). A handler may destroy
    // or deactivate the object, or change the state; the rest of that frame's events are then
    // dropped. Events whose name has no handler are reported once each and ignored.
    [[nodiscard]] Subscription RegisterEvent(const std::string& functionName, EventHandler handler);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorRegistry;
    // One frame: entry events, the clip's advance and its events, then the transitions.
    void Tick(const FrameClock& clock);
    void Enter(int state, double clipTime);
    // Each returns false once a handler has destroyed, deactivated or redirected the animator.
    bool FireEntryEvents();
    bool FireEventsBetween(const AnimatorState& state, double from, double to);
    bool Fire(const AnimationEvent& event, unsigned epoch);
    bool TakeTransition(const AnimatorState& state, double from, double to);
    bool ExitReached(const AnimatorState& state, float exitTime, double from, double to) const;
    AnimatorParameters::Value* Parameter(std::string_view name, AnimatorParameterType type);
    const AnimatorParameters::Value* Parameter(std::string_view name, AnimatorParameterType type) const;
    void ReportOnce(const std::string& key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> _controller;  // shared with other animators
    AnimatorParameters _parameters;
    int _state = -1;
    double _clipTime = 0;       // seconds into the current state's clip, growing over loops
    bool _entryPending = false;  // the events at the entry point have yet to fire
    unsigned _epoch = 0;         // bumped by every change of state
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    std::map<std::string, Event<const AnimationEvent&>, std::less<>> _handlers;
    mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace engine
