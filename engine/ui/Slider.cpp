/*
 * Keeps a value inside its range and turns pointer positions into values. Setters and drags end in
 * Set, which clamps, stores, moves the fill and handle, and only then notifies, so handlers see
 * the finished state.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float FiniteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Sets anchors only when they change, so a still slider leaves the layout version alone.
void PlaceAt(RectTransform& rt, Vector2 anchorMin, Vector2 anchorMax) {
    if (rt.anchorMin() == anchorMin && rt.anchorMax() == anchorMax) return;
    rt.SetAnchors(anchorMin, anchorMax);
}

}  // namespace

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = FiniteOr(minValue, 0);
    _maxValue = FiniteOr(maxValue, _minValue);
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Set(_value, true);
}

float Slider::Clamp(float value) const {
    // The range may run backwards, with minValue above maxValue, but std::clamp needs its bounds
    // in order. Infinite or NaN input becomes the lower bound.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = std::clamp(FiniteOr(value, lo), lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // Done even for an unchanged value, since a new range moves the handle: 5 sits at 0.5 in 0..10
    // but at 0.25 in 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(_value);
}

float Slider::normalizedValue() const {
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(FiniteOr(normalized, 0), 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) { UpdateDrag(eventData.position); }

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateDrag(Vector2 screen) {
    if (!IsInteractable()) return;
    const RectTransform* area = &transform();
    // The parent is measured because the handle's anchors are fractions of it. With the area
    // starting at 100 and 200 wide, a pointer at 150 gives 0.25.
    if (RectTransform* h = handleRect.get(); h && h->gameObject().parent()) area = &h->gameObject().parent()->transform();
    else if (RectTransform* f = fillRect.get(); f && f->gameObject().parent()) area = &f->gameObject().parent()->transform();
    const Rect r = area->WorldRect();
    if (r.width <= 0) return;
    SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* f = fillRect.get()) PlaceAt(*f, {0, 0}, {n, 1});
    if (RectTransform* h = handleRect.get()) PlaceAt(*h, {n, 0}, {n, 1});
}

}  // namespace engine
