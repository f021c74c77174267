#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue, left to right. A press or drag sets it from the
// pointer's place along the handle's (or else the fill's, or its own) area; the fill
// stretches to the value and the handle sits at it.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    // The value is clamped again into the new range (notifying when it moves).
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool on);

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 across the range.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    Ref<RectTransform> fillRect;  // set by the template
    Ref<RectTransform> handleRect;  // set by the template
    Event<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vector2 screen);

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
};

}  // namespace engine
