#pragma once

#include <string_view>

namespace engine::detail {

// What an input field accepts as typed. Password takes anything, like Standard; Pin only digits.
enum class CharacterRule { Standard, Alphanumeric, IntegerNumber, DecimalNumber, EmailAddress, Name, Pin };

// The character to insert when ch is typed between before and after (the text on either side
// of the caret, UTF-8), or 0 when the rule refuses it. A Name's letters may change case:
// capitals start words. Only the characters next to the caret are read, except for the
// characters a text holds once ('@', '.', '\'', '-'), which are looked for in the whole text.
char32_t ValidateInsert(CharacterRule rule, std::string_view before, std::string_view after, char32_t ch);

}  // namespace engine::detail
