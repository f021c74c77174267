#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A text field. A click focuses it (showing the on-screen keyboard); typing goes through
// its content type's rule and character limit; a press elsewhere, Return on a single line,
// or DeactivateInputField ends the edit (onEndEdit, once). Password and Pin show '*' for
// each character while text() holds the real text.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Alphanumeric, IntegerNumber, DecimalNumber, EmailAddress, Name, Password, Pin };
    // Only Standard fields take line breaks on MultiLine.
    enum class LineType { SingleLine, MultiLine };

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
    // Types into the focused field character by character (ignored when not focused); on a
    // single line a line break ends the edit and the rest is not typed.
    void TypeText(std::string_view typed);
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
    // Appends ch to out when the rule and the limit allow it.
    bool Append(std::string& out, std::size_t& length, char32_t ch) const;
    void Assign(std::string_view text, bool notify);
    void UpdateLabel();

    std::string _text;
    std::size_t _length = 0;  // in characters
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
};

}  // namespace engine
