#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;

// Starts tweens. Each tween begins from the property's value when its first pass starts (after
// any delay) and stops silently once its target is destroyed. A duration of 0 (or less) ends
// at the next tick.
struct Tweens {
    // World position of the pivot.
    static Tween Move(RectTransform& target, Vector3 to, float duration);
    static Tween MoveLocal(RectTransform& target, Vector3 to, float duration);
    static Tween MoveAnchored(RectTransform& target, Vector2 to, float duration);
    static Tween Scale(RectTransform& target, Vector3 to, float duration);
    // Degrees around z.
    static Tween RotateZ(RectTransform& target, float to, float duration);
    static Tween Fade(CanvasGroup& target, float to, float duration);
    // The alpha of the graphic's colour; the other channels stay as they are.
    static Tween Fade(Graphic& target, float to, float duration);
    static Tween Color(Graphic& target, engine::Color to, float duration);
    // Calls onUpdate with each value from `from` to `to`; stops once owner (if any) is destroyed.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate,
                       Object* owner = nullptr);

    // Kills every tween on target: a transform, a component, or a GameObject with all of its
    // components. Answers how many were running.
    static int Kill(const Object& target, bool complete = false);
    static bool IsTweening(const Object& target);
};

}  // namespace engine
