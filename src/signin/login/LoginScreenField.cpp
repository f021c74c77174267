/*
 * Drives one input field of the sign-in forms. KeepPlaceholder has to run before Refresh, which
 * puts back the text it kept. An unset input reads as unfocused and empty.
 */
#include "src/signin/login/LoginScreenField.h"

#include "engine/ui/Text.h"

namespace game {

namespace {

engine::Text* PlaceholderText(const engine::Ref<engine::InputField>& input) {
    return input && input->placeholder ? dynamic_cast<engine::Text*>(input->placeholder.get()) : nullptr;
}

// Static, because Text returns a reference that must stay valid when there is no input.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

void LoginScreenField::KeepPlaceholder() {
    if (auto* text = PlaceholderText(input)) placeholderText = text->text();
}

void LoginScreenField::SetOutline(bool on) const {
    if (outline && outline->activeSelf() != on) outline->SetActive(on);
}

bool LoginScreenField::IsOutlined() const { return outline && outline->activeSelf(); }

bool LoginScreenField::IsFocused() const { return input && input->isFocused(); }

const std::string& LoginScreenField::Text() const { return input ? input->text() : Empty(); }

void LoginScreenField::Clear() const {
    if (input) input->SetTextWithoutNotify("");
}

bool LoginScreenField::Refresh() const {
    auto* text = PlaceholderText(input);
    if (IsFocused()) {
        if (text && !text->text().empty()) text->SetText("");
        SetOutline(false);
        return true;
    }
    // The last comparison spares a SetText on each call once the template text is back.
    if (text && Text().empty() && text->text() != placeholderText) text->SetText(placeholderText);
    return false;
}

}  // namespace game
