#pragma once

#include "src/core/routing/BackKey.h"
#include "src/home/settings/ChangePasswordRules.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

// The change-password form of the settings: old, new and confirmed password, checked as the
// user moves through the fields and again on save.
class ChangePasswordView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Settings/ChangePasswordPanel";

    // generic_tap; the first failing check is shown, else the change is sent.
    void OnSaveAction();
    // generic_tap, then the view goes.
    void OnCancelAction();
    // success closes the form; a failure leaves it open with what was typed.
    void CheckValidation(bool success);

    engine::Ref<engine::InputField> oldPassword;  // set by the template
    engine::Ref<engine::InputField> newPassword;
    engine::Ref<engine::InputField> confirmNewPassword;
    // Per field, in the order old, new, confirm: the outline shown while its text fails.
    std::array<engine::Ref<engine::GameObject>, 3> outlines;
    engine::Ref<engine::GameObject> go_errorMessage;  // holds the message's text
    std::string errorMessage;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::InputField* InputOf(ChangePasswordRules::Field field) const;
    void ShowProblem(ChangePasswordRules::Field field, const std::string& message);
    void HideProblem(ChangePasswordRules::Field field);
    // The password rule on one field's text.
    void ValidateField(ChangePasswordRules::Field field);

    std::array<std::string, 3> _placeholders;
    bool _sending = false;
    engine::Subscription _back;
};

// Registers "Prefabs/Settings/ChangePasswordPanel".
void RegisterChangePasswordTemplate();

}  // namespace game
