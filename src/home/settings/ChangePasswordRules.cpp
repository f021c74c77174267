/*
 * Checks the texts of the change-password form and words the first problem found, keeping no
 * state. An empty optional means that the check passed.
 */
#include "src/home/settings/ChangePasswordRules.h"

#include "src/base/PasswordRule.h"

namespace game {

std::optional<std::string> ChangePasswordRules::Validate(const std::string& password) {
    std::string message;
    // On a pass the message is dropped, whatever it holds.
    if (ValidatePasswordText(password, message)) return std::nullopt;
    return message;
}

std::optional<ChangePasswordRules::Problem> ChangePasswordRules::CheckOnSave(const std::string& oldPassword,
                                                                             const std::string& newPassword,
                                                                             const std::string& confirmPassword) {
    if (oldPassword.empty()) return Problem{Field::Old, "Please enter the old password"};
    if (newPassword.empty()) return Problem{Field::New, "Please enter the new password"};
    if (confirmPassword.empty()) return Problem{Field::Confirm, "Please confirm the new password"};
    // Only the new password has to keep the rule; the old one just has to be filled. The match is
    // tested last, so a pair that breaks the rule and also differs gets the rule's message.
    if (auto message = Validate(newPassword)) return Problem{Field::New, std::move(*message)};
    if (newPassword != confirmPassword)
        return Problem{Field::Confirm, "Password doesn't match with confirm password, Please check."};
    return std::nullopt;
}

}  // namespace game
