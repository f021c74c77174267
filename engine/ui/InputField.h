#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputFieldKeys.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A text field. A click focuses it (showing the on-screen keyboard) with the caret at the end;
// typing inserts at the caret through its content type's rule and character limit; a press
// elsewhere, Return on a single line, or DeactivateInputField ends the edit (onEndEdit, once).
// Password and Pin show '*' for each character while text() holds the real text.
// Edits update text() at once; the label and onValueChanged follow once a frame, so a
// keystroke costs the same however long the text is.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Alphanumeric, IntegerNumber, DecimalNumber, EmailAddress, Name, Password, Pin };
    // Only Standard fields take line breaks on MultiLine.
    enum class LineType { SingleLine, MultiLine };

    // The caret is lit for this long, then dark for as long.
    static constexpr double CARET_BLINK_SECONDS = 0.5;

    const std::string& text() const { return _text; }
    // Replaces the text, filtered by the content type and limit as typing would be.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // Characters allowed; 0: no limit. Shortens a longer text.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type);
    LineType lineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // Types into the focused field at the caret (ignored when not focused); on a single line a
    // line break ends the edit and the rest is not typed.
    void TypeText(std::string_view typed);
    // Inserts a pasted text at the caret; its line breaks are dropped on a single line.
    void Paste(std::string_view pasted);
    // Backspace, Delete, the arrows, Home and End edit or move the caret; Return ends a single
    // line's edit and breaks a multi-line one. Ignored when not focused; Tab is the event system's.
    void SendKey(EditKey key);
    // The caret, in characters from the start.
    std::size_t caretPosition() const { return _caretIndex; }
    // Focused, and in the lit half of its blink (which restarts at each edit or move).
    bool caretVisible() const;
    // Where the focused field's caret stands in label's shown text, in bytes, while the caret
    // is lit and label is that field's text; none otherwise. The renderer draws it there.
    static std::optional<std::size_t> CaretInLabel(const Text& label);
    // The field that has the focus, if any.
    static InputField* focused();

    void OnPointerClick(PointerEventData& eventData) override;

    Ref<Text> textComponent;  // set by the template: shows the text
    Ref<Graphic> placeholder;  // set by the template: shown while the text is empty
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool MultiLine() const;
    bool Masked() const;
    // Inserts ch into text at the byte offset at when the rule and the limit allow it, moving
    // at and length past it.
    bool Insert(std::string& text, std::size_t& at, std::size_t& length, char32_t ch) const;
    // Inserts at the caret, line breaks ending the edit (typing) or dropped (pasting).
    void InsertAtCaret(std::string_view typed, bool breakEndsEdit);
    void Assign(std::string_view text, bool notify);
    void MoveCaret(std::size_t bytes, std::size_t index);
    void EraseBefore();
    void EraseAfter();
    void Edited();
    // Brings the label and the listeners up to the latest edits.
    void Flush();
    void UpdateLabel();
    void RestartBlink();

    std::string _text;
    std::size_t _length = 0;      // in characters
    std::size_t _caret = 0;       // in bytes
    std::size_t _caretIndex = 0;  // in characters
    bool _unflushed = false;
    double _blinkStart = 0;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
};

}  // namespace engine
