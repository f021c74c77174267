/*
 * Tests a password's alphabet with one regular expression and its length with a separate character
 * count, since the pattern puts no limit on length; an empty password gets its own message first.
 */
#include "src/base/PasswordRule.h"

#include "engine/formats/Regex.h"

#include <cstddef>

namespace game {

namespace {

constexpr char PASSWORD_PATTERN[] = R"(^[A-Za-z0-9\[\]/!$%^&*()\-_+{};:'£@#.?]*$)";
constexpr std::size_t PASSWORD_MIN = 5;
constexpr std::size_t PASSWORD_MAX = 20;

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "£" is C2 A3,
    // where C2 counts and A3 does not, so it is one character of the 20.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

bool ValidatePasswordText(const std::string& password, std::string& errorMessage) {
    errorMessage.clear();
    if (password.empty()) {
        errorMessage = "Password should not be empty";
        return false;
    }
    static const engine::Regex pattern(PASSWORD_PATTERN);
    const std::size_t length = CharacterCount(password);
    if (pattern.IsMatch(password) && length >= PASSWORD_MIN && length <= PASSWORD_MAX) return true;
    errorMessage = "Password should have 5 to 20 characters & no space allowed";
    return false;
}

}  // namespace game
