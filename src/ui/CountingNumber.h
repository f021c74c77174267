#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

// The value a count from `from` to `to` shows at progress t (0 at the start, 1 at the end):
// fast at first, slowing into the new value (ease-out), never past it.
int CountValueAt(int from, int to, float t);

// A number on a text that counts to each new value it is given instead of jumping to it; the
// first value, and values set with SetAtOnce, show at once.
class CountingNumber : public engine::Behaviour {
public:
    static constexpr float COUNT_SECONDS = 0.8f;

    void Show(int value);
    void SetAtOnce(int value);
    // The value counted to (or shown).
    int target() const { return _target; }

    engine::Ref<engine::Text> text;                            // set by the template
    std::function<std::string(int)> format = [](int value) { return std::to_string(value); };

protected:
    void OnDisable() override;

private:
    engine::Task Count(int from, int to);
    void Write(int value);

    bool _hasValue = false;
    int _shown = 0;
    int _target = 0;
    engine::TaskId _count = 0;
};

// Puts the value on the text: counting, when the text has a CountingNumber, else at once.
void ShowNumber(engine::Text& text, int value);

}  // namespace game
