#pragma once

#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace engine {

// A clip event: when the clip reaches `time` seconds, the animator calls the handler registered
// under functionName, with the optional arguments.
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float time_, std::string functionName_, std::string stringParameter_ = {},
                   float floatParameter_ = 0, int intParameter_ = 0)
        : time(time_), functionName(std::move(functionName_)), stringParameter(std::move(stringParameter_)),
          floatParameter(floatParameter_), intParameter(intParameter_) {}

    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// A state of the machine: a clip of `length` seconds played at `speed`, once or looping.
struct AnimatorState {
    AnimatorState(std::string name_, float length_ = 1, bool loop_ = false, float speed_ = 1,
                  std::vector<AnimationEvent> events_ = {})
        : name(std::move(name_)), length(length_), loop(loop_), speed(speed_), events(std::move(events_)) {}

    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType {
    Trigger = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
};

struct AnimatorParameter {
    AnimatorParameter(std::string name_, AnimatorParameterType type_, bool defaultBool_ = false, int defaultInt_ = 0,
                      float defaultFloat_ = 0)
        : name(std::move(name_)), type(type_), defaultBool(defaultBool_), defaultInt(defaultInt_),
          defaultFloat(defaultFloat_) {}

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0;
};

// If: a trigger is set or a bool is true. IfNot: a bool is false. Greater, Less, Equals:
// an int or float parameter against the threshold.
enum class AnimatorConditionMode {
    If = 0,
    IfNot = 1,
    Greater = 2,
    Less = 3,
    Equals = 4,
};

struct AnimatorCondition {
    AnimatorCondition(AnimatorConditionMode mode_, std::string parameter_, float threshold_ = 0)
        : mode(mode_), parameter(std::move(parameter_)), threshold(threshold_) {}

    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A switch from one state (or from any state) to another, taken at once when every condition
// holds and, with hasExitTime, when the clip reaches exitTime (normalized: 1 is the end of the
// clip). A looping state passes its exit time once a loop.
struct AnimatorTransition {
    AnimatorTransition(std::string from_, std::string to_, std::vector<AnimatorCondition> conditions_ = {},
                       bool hasExitTime_ = false, float exitTime_ = 1)
        : from(std::move(from_)), to(std::move(to_)), conditions(std::move(conditions_)), hasExitTime(hasExitTime_),
          exitTime(exitTime_) {}

    std::string from;  // a state name, or AnimatorController::ANY_STATE
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
};

// The definition of an animation state machine, built in code and shared by the animators that
// play it. Add the states and parameters before the transitions that name them; whatever
// cannot work (an unknown name, a duplicate, a condition of the wrong type, a transition with
// neither conditions nor exit time) is reported and left out.
class AnimatorController {
public:
    static constexpr std::string_view ANY_STATE = "any state";

    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state, except the one it leads to
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
    };

    // The first state added is the default one until SetDefaultState.
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool value = false);
    AnimatorController& AddInteger(std::string name, int value = 0);
    AnimatorController& AddFloat(std::string name, float value = 0);
    AnimatorController& AddTransition(const AnimatorTransition& transition);
    AnimatorController& SetDefaultState(std::string_view name);

    // -1 when absent.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int defaultState() const { return _defaultState; }
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<Transition>& transitions() const { return _transitions; }

private:
    AnimatorController& AddParameter(AnimatorParameter parameter);
    bool Resolve(const AnimatorCondition& condition, Condition& out) const;

    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<Transition> _transitions;
    int _defaultState = -1;
};

}  // namespace engine
