#pragma once

#include <string_view>

namespace engine::detail {

// What an input field accepts as typed. Password takes anything, like Standard; Pin only digits.
enum class CharacterRule { Standard, Alphanumeric, IntegerNumber, DecimalNumber, EmailAddress, Name, Pin };

// The character to append to text (UTF-8) when ch is typed at its end, or 0 when the rule
// refuses it. A Name's letters may change case: capitals start words.
char32_t ValidateAppend(CharacterRule rule, std::string_view text, char32_t ch);

}  // namespace engine::detail
