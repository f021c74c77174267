/*
 * Drives the change-password form: Update checks the fields while the player types, and
 * OnSaveAction checks them all again before it sends the request. Problems go through ShowProblem,
 * which marks the field's outline and writes the one error line the fields share. The value of
 * Field doubles as the index into FIELDS, _placeholders and outlines. _sending holds back a second
 * save until CheckValidation gets the reply.
 */
#include "src/home/settings/ChangePasswordView.h"

#include "src/core/GameServices.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/net/AccountModels.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

using Field = ChangePasswordRules::Field;
// Must keep the enum's order: Update takes FIELDS[index - 1] as the field before.
constexpr Field FIELDS[] = {Field::Old, Field::New, Field::Confirm};

engine::Text* PlaceholderOf(const engine::InputField* field) {
    // The cast gives null for a placeholder that is not a text, and callers then leave the hint
    // alone.
    return field && field->placeholder ? dynamic_cast<engine::Text*>(field->placeholder.get()) : nullptr;
}

}  // namespace

void ChangePasswordView::Awake() {
    for (Field field : FIELDS) {
        // Kept because Update blanks the hint of the focused field and needs the words again when
        // the field is left empty.
        if (engine::Text* hint = PlaceholderOf(InputOf(field))) _placeholders[static_cast<std::size_t>(field)] = hint->text();
        HideProblem(field);
    }
    if (go_errorMessage) go_errorMessage->SetActive(false);
}

// The back key closes the form, as every pop-up of its row does.
void ChangePasswordView::OnEnable() { _back = BackKey::Register(BackRow::ChangePassword, [this] { OnCancelAction(); }); }

void ChangePasswordView::OnDisable() { _back.Release(); }

engine::InputField* ChangePasswordView::InputOf(Field field) const {
    switch (field) {
        case Field::Old: return oldPassword.get();
        case Field::New: return newPassword.get();
        case Field::Confirm: return confirmNewPassword.get();
    }
    return nullptr;
}

// While a field is edited the one before it is checked; a field left with text is checked itself.
void ChangePasswordView::Update() {
    for (Field field : FIELDS) {
        engine::InputField* input = InputOf(field);
        if (!input) continue;
        engine::Text* hint = PlaceholderOf(input);
        const auto index = static_cast<std::size_t>(field);
        // The error line is hidden before the previous field is checked, so a problem there shows
        // it again in the same pass. For example, with Confirm focused and a New that breaks the
        // rule, New's message stays up. Old has no field before it.
        if (input->isFocused()) {
            if (hint) hint->SetText("");
            HideProblem(field);
            if (go_errorMessage) go_errorMessage->SetActive(false);
            if (index > 0) ValidateField(FIELDS[index - 1]);
        } else if (input->text().empty()) {
            if (hint) hint->SetText(_placeholders[index]);
        } else {
            ValidateField(field);
        }
    }
}

void ChangePasswordView::ValidateField(Field field) {
    const engine::InputField* input = InputOf(field);
    // An empty field is no problem while editing; CheckOnSave reports it on save.
    if (!input || input->text().empty()) return;
    if (auto message = ChangePasswordRules::Validate(input->text())) ShowProblem(field, *message);
}

void ChangePasswordView::ShowProblem(Field field, const std::string& message) {
    errorMessage = message;
    if (auto& outline = outlines[static_cast<std::size_t>(field)]) outline->SetActive(true);
    if (!go_errorMessage) return;
    go_errorMessage->SetActive(true);
    if (auto* text = go_errorMessage->GetComponentInChildren<engine::Text>(true)) text->SetText(message);
}

void ChangePasswordView::HideProblem(Field field) {
    if (auto& outline = outlines[static_cast<std::size_t>(field)]) outline->SetActive(false);
}

void ChangePasswordView::OnSaveAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // A tap during a running save still makes its sound but sends nothing.
    if (_sending) return;
    // A missing input reads as empty, so CheckOnSave reports it as not filled.
    const std::string oldText = oldPassword ? oldPassword->text() : "";
    const std::string newText = newPassword ? newPassword->text() : "";
    const std::string confirmText = confirmNewPassword ? confirmNewPassword->text() : "";
    if (auto problem = ChangePasswordRules::CheckOnSave(oldText, newText, confirmText))
        return ShowProblem(problem->field, problem->message);
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().Start(gameObject());
    // Set only after the checks and the api test, so no early return can leave the form locked.
    _sending = true;
    UpdatePasswordModel model;
    model.oldPassword = oldText;
    model.newPassword = newText;
    api->UpdatePassword(model, [self = engine::Ref(this)](bool ok, const std::string&) {
        // Stopped before self is tested, because the form may have been cancelled while the
        // request ran and the spinner must still go.
        Spinner::Current().Stop();
        if (self) self->CheckValidation(ok);
    });
}

void ChangePasswordView::CheckValidation(bool success) {
    // Cleared on failure too, so that the player can save again from the form, which stays open
    // with its texts.
    _sending = false;
    if (success) engine::Destroy(gameObject());
}

void ChangePasswordView::OnCancelAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
}

}  // namespace game
