/*
 * Moves a displayed integer towards its target with a coroutine. Show starts or redirects the
 * count, SetAtOnce ends it, and both reach the text through Write, which records the value on
 * screen.
 */
#include "src/ui/CountingNumber.h"

#include "src/ui/EasingEquations.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

int CountValueAt(int from, int to, float t) {
    const float eased = EasingEquations::EaseOutCubic(0, 1, std::clamp(t, 0.0f, 1.0f));
    // Widened to double first, as to - from could overflow an int.
    const double value = from + (static_cast<double>(to) - from) * eased;
    // Rounds towards the start so the target is not shown early: halfway from 0 to 10 gives 8.75,
    // shown as 8; from 10 to 0 it gives 1.25, shown as 2.
    const int rounded = static_cast<int>(to > from ? std::floor(value) : std::ceil(value));
    return t >= 1 ? to : rounded;
}

void ShowNumber(engine::Text& text, int value) {
    if (auto* counter = text.gameObject().GetComponent<CountingNumber>()) return counter->Show(value);
    text.SetText(std::to_string(value));
}

void CountingNumber::Show(int value) {
    if (!_hasValue || !gameObject().activeInHierarchy()) return SetAtOnce(value);
    if (value == _target) return;
    _target = value;
    if (_count) engine::StopCoroutine(_count);
    // Starts from the number on screen, so a redirected count does not jump.
    _count = engine::StartCoroutine(*this, Count(_shown, value));
}

void CountingNumber::SetAtOnce(int value) {
    if (_count) engine::StopCoroutine(_count);
    _count = 0;
    _hasValue = true;
    _target = value;
    Write(value);
}

void CountingNumber::OnDisable() {
    // A count cut short lands on its value.
    if (_count) SetAtOnce(_target);
}

engine::Task CountingNumber::Count(int from, int to) {
    for (float elapsed = 0; elapsed < COUNT_SECONDS; elapsed += engine::Time::deltaTime()) {
        Write(CountValueAt(from, to, elapsed / COUNT_SECONDS));
        co_await engine::NextFrame{};
    }
    Write(to);
    _count = 0;
}

void CountingNumber::Write(int value) {
    _shown = value;
    if (text) text->SetText(format ? format(value) : std::to_string(value));
}

}  // namespace game
