/*
 * Turns typed characters, pasted text and editing keys into changes of a focused field's text.
 * Typing and pasting decode UTF-8 one character at a time and hand each to Insert, which filters
 * it and splices it in; keys move the caret or erase one character. The caret is kept twice, as a
 * byte offset (_caret) and as a character count (_caretIndex), while _length counts the characters
 * of the whole text, so an edit must update all that it affects. Edited() runs after that, when
 * they agree again.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/InputValidation.h"
#include "engine/formats/Utf8.h"

namespace engine {

namespace {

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

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The fields hold well-formed UTF-8 only, so a character starts at every byte that does not
// continue one.
std::size_t PreviousStart(const std::string& s, std::size_t pos) {
    if (pos == 0) return 0;
    --pos;
    while (pos > 0 && IsContinuation(s[pos])) --pos;
    return pos;
}

std::size_t NextStart(const std::string& s, std::size_t pos) {
    if (pos >= s.size()) return s.size();
    ++pos;
    while (pos < s.size() && IsContinuation(s[pos])) ++pos;
    return pos;
}

}  // namespace

bool InputField::Insert(std::string& text, std::size_t& at, std::size_t& length, char32_t ch) const {
    if (ch == detail::INVALID_CODE_POINT || ch == 0x7F) return false;
    // A line break is the one character below 0x20 that can pass, and only in a multi-line field;
    // a tab is refused.
    if (ch < 0x20 && !(ch == '\n' && MultiLine())) return false;
    // Zero or a negative limit means no limit. The limit counts characters, not bytes.
    if (_characterLimit > 0 && length >= static_cast<std::size_t>(_characterLimit)) return false;
    const std::string_view all(text);
    // The rule may return another character than ch, such as 'A' for 'a' at the start of a name.
    // It reads views into text, so it has to finish before text grows and may move its storage.
    const char32_t accepted = detail::ValidateInsert(RuleOf(_contentType), all.substr(0, at), all.substr(at), ch);
    if (accepted == 0) return false;
    const std::size_t before = text.size();
    if (at == before) {
        detail::AppendUtf8(text, accepted);
    } else {
        std::string encoded;
        detail::AppendUtf8(encoded, accepted);
        text.insert(at, encoded);
    }
    // The offset grows by the encoded size: inserting 'é' moves it by 2 bytes, while length grows
    // by 1.
    at += text.size() - before;
    ++length;
    return true;
}

void InputField::TypeText(std::string_view typed) { InsertAtCaret(typed, true); }
void InputField::Paste(std::string_view pasted) { InsertAtCaret(pasted, false); }

void InputField::InsertAtCaret(std::string_view typed, bool breakEndsEdit) {
    if (!isFocused()) return;
    bool changed = false;
    for (std::size_t pos = 0; pos < typed.size();) {
        // The loop has no step of its own and relies on this call to advance pos.
        const char32_t ch = detail::DecodeUtf8(typed, pos);
        // In a single-line field a typed break ends the edit and drops what follows it, while a
        // pasted one is skipped, so pasting "a\nb" gives "ab".
        if (ch == '\n' && !MultiLine()) {
            if (!breakEndsEdit) continue;
            if (changed) Edited();
            DeactivateInputField();
            return;
        }
        // A refused character does not stop the rest: "1a2" in a Pin field leaves "12".
        if (!Insert(_text, _caret, _length, ch)) continue;
        ++_caretIndex;
        changed = true;
    }
    if (changed) Edited();
}

void InputField::SendKey(EditKey key) {
    if (!isFocused()) return;
    switch (key) {
        case EditKey::Backspace: EraseBefore(); break;
        case EditKey::Delete: EraseAfter(); break;
        case EditKey::Left:
            if (_caret > 0) MoveCaret(PreviousStart(_text, _caret), _caretIndex - 1);
            break;
        case EditKey::Right:
            if (_caret < _text.size()) MoveCaret(NextStart(_text, _caret), _caretIndex + 1);
            break;
        case EditKey::Home: MoveCaret(0, 0); break;
        case EditKey::End: MoveCaret(_text.size(), _length); break;
        case EditKey::Return:
            if (MultiLine()) InsertAtCaret("\n", false);
            else DeactivateInputField();
            break;
        case EditKey::Tab:
        case EditKey::BackTab: break;  // the event system moves the focus
    }
}

void InputField::MoveCaret(std::size_t bytes, std::size_t index) {
    _caret = bytes;
    _caretIndex = index;
    RestartBlink();
}

void InputField::EraseBefore() {
    if (_caret == 0) return;
    // Erasing from the character's first byte keeps the text well-formed: in "aé" with the caret
    // at byte 3, start is 1 and two bytes go.
    const std::size_t start = PreviousStart(_text, _caret);
    _text.erase(start, _caret - start);
    --_length;
    MoveCaret(start, _caretIndex - 1);
    Edited();
}

void InputField::EraseAfter() {
    if (_caret >= _text.size()) return;
    // What goes lies after the caret, so both caret positions stay valid and only the length
    // changes.
    _text.erase(_caret, NextStart(_text, _caret) - _caret);
    --_length;
    Edited();
}

}  // namespace engine
