/*
 * Runs a text field's focus, label and notifications. Edits only set _unflushed; Update, or the
 * end of the edit, then flushes them to the label and onValueChanged. Assign replaces the whole
 * text and settles everything at once. All fields share one focus, so activating a field first
 * ends the edit of another.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Keyboard.h"
#include "engine/formats/Utf8.h"

#include <cmath>

namespace engine {

namespace {

Ref<InputField>& Focused() {
    static Ref<InputField> focused;
    return focused;
}

double Now() { return World::Current().clock().unscaledTime; }

}  // namespace

void InputField::SetText(std::string_view text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    Assign(std::string(_text), true);
}

void InputField::SetContentType(ContentType type) {
    // The text already held is not filtered again; the label is refreshed because masking may
    // change.
    _contentType = type;
    UpdateLabel();
}

bool InputField::MultiLine() const { return _lineType == LineType::MultiLine && _contentType == ContentType::Standard; }
bool InputField::Masked() const { return _contentType == ContentType::Password || _contentType == ContentType::Pin; }

void InputField::Assign(std::string_view text, bool notify) {
    std::string filtered;
    std::size_t at = 0, length = 0;
    // Rebuilding from an empty string puts each character through the same Insert rule, judged
    // against what was accepted before it.
    for (std::size_t pos = 0; pos < text.size();) Insert(filtered, at, length, detail::DecodeUtf8(text, pos));
    // Typed edits not yet reported count as a change the listeners have not heard of.
    const bool changed = filtered != _text || _unflushed;
    _text = std::move(filtered);
    _length = length;
    // Without notify, pending typed edits are dropped here and listeners are not told of them.
    _unflushed = false;
    MoveCaret(_text.size(), _length);
    UpdateLabel();
    // Raised last, so a listener finds text, caret and label in agreement.
    if (changed && notify) onValueChanged.Raise(_text);
}

bool InputField::isFocused() const { return Focused().get() == this; }
InputField* InputField::focused() { return Focused().get(); }

bool InputField::caretVisible() const {
    if (!isFocused()) return false;
    const double since = Now() - _blinkStart;
    // At 1.2 seconds the remainder is 0.2, so the caret is lit; at 0.7 it is dark. A start time
    // ahead of the clock counts as lit.
    return since < 0 || std::fmod(since, 2 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS;
}

std::optional<std::size_t> InputField::CaretInLabel(const Text& label) {
    const InputField* field = focused();
    // While edits are unflushed the label still shows the old text, and the caret's offset would
    // not match it.
    if (!field || field->textComponent.get() != &label || field->_unflushed || !field->caretVisible())
        return std::nullopt;
    // A mask shows one single-byte character for each character of the text.
    const std::size_t at = field->Masked() ? field->_caretIndex : field->_caret;
    if (at > label.text().size()) return std::nullopt;
    return at;
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    if (InputField* other = Focused().get()) other->DeactivateInputField();
    Focused() = this;
    MoveCaret(_text.size(), _length);
    Keyboard::Show();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    Ref<InputField> self(this);
    Flush();  // the last keystrokes reach the listeners before the edit ends
    // Listeners run by Flush may destroy this field or end its focus, so both are checked before
    // any member is used again.
    if (!self || !isFocused()) return;
    // Cleared before onEndEdit is raised, so a listener that deactivates the field again returns
    // early and the edit ends once.
    Focused() = nullptr;
    Keyboard::Hide(Keyboard::Status::Done);
    onEndEdit.Raise(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
    UpdateLabel();
}

// Losing the focus this way (the field hidden or destroyed) ends no edit and tells no
// listener: the screen around it may be going away.
void InputField::OnDisable() {
    Selectable::OnDisable();
    // Pending edits reach the label but not the listeners.
    if (_unflushed) UpdateLabel();
    _unflushed = false;
    if (!isFocused()) return;
    Focused() = nullptr;
    Keyboard::Hide(Keyboard::Status::LostFocus);
}

void InputField::Update() {
    Flush();
    if (isFocused() && !MultiLine() && Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::Edited() {
    _unflushed = true;
    RestartBlink();
}

void InputField::Flush() {
    if (!_unflushed) return;
    // Cleared before the listeners run, so an edit made by one of them stays marked for the next
    // flush.
    _unflushed = false;
    UpdateLabel();
    onValueChanged.Raise(_text);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        label->SetSupportRichText(false);  // typed tags are shown as typed
        // The mask counts characters, not bytes, which CaretInLabel relies on.
        label->SetText(Masked() ? std::string(_length, '*') : _text);
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(_text.empty());
}

void InputField::RestartBlink() { _blinkStart = Now(); }

}  // namespace engine
