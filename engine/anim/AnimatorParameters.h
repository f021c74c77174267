#pragma once

#include "engine/anim/AnimatorController.h"

#include <string_view>
#include <vector>

namespace engine {

// The values of one animator's parameters, in its controller's order.
class AnimatorParameters {
public:
    // A trigger or bool uses flag, an int integer, a float number.
    struct Value {
        bool flag = false;
        int integer = 0;
        float number = 0;
    };

    // Every parameter back to its default.
    void Reset(const AnimatorController& controller);
    // Adds the defaults of parameters the controller gained since.
    void Sync(const AnimatorController& controller);

    // The value of the parameter called name when it has that type; null otherwise.
    Value* Find(const AnimatorController& controller, std::string_view name, AnimatorParameterType type);
    const Value* Find(const AnimatorController& controller, std::string_view name, AnimatorParameterType type) const;

    bool Hold(const std::vector<AnimatorController::Condition>& conditions) const;
    // Clears the triggers the conditions use: a transition that takes a trigger spends it.
    void ConsumeTriggers(const std::vector<AnimatorController::Condition>& conditions);

private:
    int IndexOf(const AnimatorController& controller, std::string_view name, AnimatorParameterType type) const;
    bool Holds(const AnimatorController::Condition& condition) const;

    std::vector<Value> _values;
    std::vector<AnimatorParameterType> _types;
};

}  // namespace engine
