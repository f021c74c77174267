#pragma once

#include <optional>
#include <string>

namespace game {

// The checks of the change-password form, without its screen.
struct ChangePasswordRules {
    enum class Field { Old, New, Confirm };
    struct Problem {
        Field field = Field::Old;
        std::string message;
    };

    // The first failing check on save, in this order: each field filled (old, new, confirm),
    // the new password keeps the password rule, the confirmation repeats it.
    static std::optional<Problem> CheckOnSave(const std::string& oldPassword, const std::string& newPassword,
                                              const std::string& confirmPassword);
    // The password rule's message for a field's text, or nothing when it passes.
    static std::optional<std::string> Validate(const std::string& password);
};

}  // namespace game
