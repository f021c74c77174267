/*
 * Builds tweens of transform, canvas group and graphic properties, or of a plain number, and hands
 * them to the current world's runner. Each property function supplies a getter and a setter that
 * pack the value into the four floats of a TweenValue; PropertyTween guards them with a Ref, and
 * Start creates the shared state and its handle.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenRunner.h"
#include "engine/anim/TweenState.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <utility>

namespace engine {

namespace {

using detail::TweenValue;

// Unused channels are 0 at both ends, so interpolation leaves them at 0.
TweenValue Of(Vector3 v) { return {{v.x, v.y, v.z, 0}}; }
TweenValue Of(float v) { return {{v, 0, 0, 0}}; }
TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }
Vector3 ToVector3(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2]}; }

// The first step comes with a later tick of the runner, so settings chained onto the returned
// handle are in place before it.
Tween Start(Object* target, float duration, TweenValue from, TweenValue to, detail::TweenState::Reader read,
            detail::TweenState::Writer write) {
    auto state = std::make_shared<detail::TweenState>(target, duration, from, to, std::move(read), std::move(write));
    detail::TweenRunner::Current().Add(state);
    return Tween(std::move(state));
}

// A tween of a property of target, read by get and written by set (both on TweenValue).
template <typename T, typename Get, typename Set>
Tween PropertyTween(T& target, TweenValue to, float duration, Get get, Set set) {
    // The accessors live as long as the state and may outlast the target, so they hold a Ref and
    // check it instead of keeping a plain reference.
    Ref<T> ref(target);
    auto read = [ref, get] { return ref ? get(*ref) : TweenValue{}; };
    auto write = [ref, set](const TweenValue& v) {
        if (ref) set(*ref, v);
    };
    // The value read here is provisional: the reader replaces it when the first pass begins. An
    // alpha of 0.2 now that has become 0.6 by the end of a delay fades from 0.6.
    return Start(&target, duration, get(target), to, read, write);
}

}  // namespace

Tween Tweens::Move(RectTransform& target, Vector3 to, float duration) {
    return PropertyTween(
        target, Of(to), duration, [](const RectTransform& t) { return Of(t.position()); },
        [](RectTransform& t, const TweenValue& v) { t.SetPosition(ToVector3(v)); });
}

Tween Tweens::MoveLocal(RectTransform& target, Vector3 to, float duration) {
    return PropertyTween(
        target, Of(to), duration, [](const RectTransform& t) { return Of(t.localPosition()); },
        [](RectTransform& t, const TweenValue& v) { t.SetLocalPosition(ToVector3(v)); });
}

// The third channel only pads the value; xy() drops it on writing.
Tween Tweens::MoveAnchored(RectTransform& target, Vector2 to, float duration) {
    return PropertyTween(
        target, Of(Vector3(to)), duration, [](const RectTransform& t) { return Of(Vector3(t.anchoredPosition())); },
        [](RectTransform& t, const TweenValue& v) { t.SetAnchoredPosition(ToVector3(v).xy()); });
}

Tween Tweens::Scale(RectTransform& target, Vector3 to, float duration) {
    return PropertyTween(
        target, Of(to), duration, [](const RectTransform& t) { return Of(t.localScale()); },
        [](RectTransform& t, const TweenValue& v) { t.SetLocalScale(ToVector3(v)); });
}

// Angles interpolate as plain numbers with no wrap at 360: from 350 to 10 the object turns back
// through 180, not 20 degrees onwards.
Tween Tweens::RotateZ(RectTransform& target, float to, float duration) {
    return PropertyTween(
        target, Of(to), duration, [](const RectTransform& t) { return Of(t.localRotationZ()); },
        [](RectTransform& t, const TweenValue& v) { t.SetLocalRotationZ(v.v[0]); });
}

Tween Tweens::Fade(CanvasGroup& target, float to, float duration) {
    return PropertyTween(
        target, Of(to), duration, [](const CanvasGroup& g) { return Of(g.alpha()); },
        [](CanvasGroup& g, const TweenValue& v) { g.SetAlpha(v.v[0]); });
}

Tween Tweens::Fade(Graphic& target, float to, float duration) {
    return PropertyTween(
        target, Of(to), duration, [](const Graphic& g) { return Of(g.color().a); },
        [](Graphic& g, const TweenValue& v) {
            // The colour is read afresh at each write, so changes made to red, green or blue
            // during the fade survive.
            auto c = g.color();
            c.a = v.v[0];
            g.SetColor(c);
        });
}

// The parameter type needs its namespace, since inside Tweens the name Color means this function.
Tween Tweens::Color(Graphic& target, engine::Color to, float duration) {
    return PropertyTween(
        target, Of(to), duration, [](const Graphic& g) { return Of(g.color()); },
        [](Graphic& g, const TweenValue& v) { g.SetColor({v.v[0], v.v[1], v.v[2], v.v[3]}); });
}

// With no reader, the start stays the given from, even after a delay. Without an owner, Kill and
// IsTweening cannot find the tween by target, so only its handle can stop it early. Back and
// Elastic curves pass onUpdate values outside the range between from and to.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onUpdate, Object* owner) {
    auto write = [onUpdate = std::move(onUpdate)](const TweenValue& v) {
        if (onUpdate) onUpdate(v.v[0]);
    };
    return Start(owner, duration, Of(from), Of(to), nullptr, std::move(write));
}

// Searches the current world's runner only, so tweens started under another world are not touched.
int Tweens::Kill(const Object& target, bool complete) { return detail::TweenRunner::Current().Kill(target, complete); }

bool Tweens::IsTweening(const Object& target) { return detail::TweenRunner::Current().IsTweening(target); }

}  // namespace engine
