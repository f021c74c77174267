#include "engine/ui/InputField.h"

#include "engine/ui/Input.h"
#include "engine/ui/InputValidation.h"
#include "engine/ui/Keyboard.h"
#include "engine/formats/Utf8.h"

namespace engine {

namespace {

Ref<InputField>& Focused() {
    static Ref<InputField> focused;
    return focused;
}

detail::CharacterRule RuleOf(InputField::ContentType type) {
    using CT = InputField::ContentType;
    using R = detail::CharacterRule;
    switch (type) {
        case CT::Alphanumeric: return R::Alphanumeric;
        case CT::IntegerNumber: return R::IntegerNumber;
        case CT::DecimalNumber: return R::DecimalNumber;
        case CT::EmailAddress: return R::EmailAddress;
        case CT::Name: return R::Name;
        case CT::Pin: return R::Pin;
        case CT::Standard:
        case CT::Password: return R::Standard;
    }
    return R::Standard;
}

}  // namespace

void InputField::SetText(std::string_view text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    Assign(std::string(_text), true);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    UpdateLabel();
}

bool InputField::MultiLine() const { return _lineType == LineType::MultiLine && _contentType == ContentType::Standard; }
bool InputField::Masked() const { return _contentType == ContentType::Password || _contentType == ContentType::Pin; }

bool InputField::Append(std::string& out, std::size_t& length, char32_t ch) const {
    if (ch == detail::INVALID_CODE_POINT || ch == 0x7F) return false;
    if (ch < 0x20 && !(ch == '\n' && MultiLine())) return false;
    if (_characterLimit > 0 && length >= static_cast<std::size_t>(_characterLimit)) return false;
    const char32_t accepted = detail::ValidateAppend(RuleOf(_contentType), out, ch);
    if (accepted == 0) return false;
    detail::AppendUtf8(out, accepted);
    ++length;
    return true;
}

void InputField::Assign(std::string_view text, bool notify) {
    std::string filtered;
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < text.size();) Append(filtered, length, detail::DecodeUtf8(text, pos));
    const bool changed = filtered != _text;
    _text = std::move(filtered);
    _length = length;
    UpdateLabel();
    if (changed && notify) onValueChanged.Raise(_text);
}

void InputField::TypeText(std::string_view typed) {
    Ref<InputField> self(this);
    for (std::size_t pos = 0; pos < typed.size() && self && isFocused();) {
        const char32_t ch = detail::DecodeUtf8(typed, pos);
        if (ch == '\n' && !MultiLine()) {
            DeactivateInputField();
            return;
        }
        if (!Append(_text, _length, ch)) continue;
        UpdateLabel();
        onValueChanged.Raise(_text);
    }
}

bool InputField::isFocused() const { return Focused().get() == this; }
InputField* InputField::focused() { return Focused().get(); }

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    if (InputField* other = Focused().get()) other->DeactivateInputField();
    Focused() = this;
    Keyboard::Show();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    Focused() = nullptr;
    Keyboard::Hide(Keyboard::Status::Done);
    onEndEdit.Raise(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
    UpdateLabel();
}

// Losing the focus this way (the field hidden or destroyed) ends no edit: the screen
// around it may be going away.
void InputField::OnDisable() {
    Selectable::OnDisable();
    if (!isFocused()) return;
    Focused() = nullptr;
    Keyboard::Hide(Keyboard::Status::LostFocus);
}

void InputField::Update() {
    if (isFocused() && !MultiLine() && Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        label->SetSupportRichText(false);  // typed tags are shown as typed
        label->SetText(Masked() ? std::string(_length, '*') : _text);
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(_text.empty());
}

}  // namespace engine
