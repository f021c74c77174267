#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

#include <string>

namespace game {

// One text field of the sign-in forms: the field, the outline that marks it as wrong and the
// placeholder's template text, kept to restore it.
struct LoginScreenField {
    // Keeps the placeholder's template text; call once the template has filled the field.
    void KeepPlaceholder();
    void SetOutline(bool on) const;
    bool IsOutlined() const;
    bool IsFocused() const;
    const std::string& Text() const;
    void Clear() const;
    // While focused: the placeholder emptied and the outline off; true when focused. Without
    // focus and without text the placeholder's template text comes back.
    bool Refresh() const;

    engine::Ref<engine::InputField> input;    // set by the template
    engine::Ref<engine::GameObject> outline;  // set by the template
    std::string placeholderText;
};

}  // namespace game
