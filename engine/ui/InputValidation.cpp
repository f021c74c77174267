#include "engine/ui/InputValidation.h"

namespace engine::detail {

namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char32_t c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiLetter(char32_t c) { return IsUpper(c) || IsLower(c); }
// Letters beyond ASCII (accented Latin and other scripts) are taken as they come.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }

char Last(std::string_view text) { return text.empty() ? '\0' : text.back(); }

char32_t Name(std::string_view text, char32_t ch) {
    const char last = Last(text);
    if (IsLetter(ch)) {
        const bool wordStart = text.empty() || last == ' ';
        if (wordStart && IsLower(ch)) return ch - 'a' + 'A';
        if (!wordStart && last != '\'' && IsUpper(ch)) return ch - 'A' + 'a';
        return ch;
    }
    // One apostrophe, and no space or apostrophe next to another or at the start.
    const bool afterSeparator = last == ' ' || last == '\'';
    if (ch == '\'' && !text.empty() && !afterSeparator && text.find('\'') == std::string_view::npos) return ch;
    if (ch == ' ' && !text.empty() && !afterSeparator) return ch;
    return 0;
}

char32_t Email(std::string_view text, char32_t ch) {
    static constexpr std::string_view SPECIAL = "!#$%&'*+-/=?^_`{|}~";
    if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
    if (ch == '@') return text.find('@') == std::string_view::npos ? ch : 0;
    if (ch == '.') return Last(text) != '.' ? ch : 0;
    if (ch < 0x80 && SPECIAL.find(static_cast<char>(ch)) != std::string_view::npos) return ch;
    return 0;
}

}  // namespace

char32_t ValidateAppend(CharacterRule rule, std::string_view text, char32_t ch) {
    switch (rule) {
        case CharacterRule::Standard: return ch;
        case CharacterRule::Alphanumeric: return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
        case CharacterRule::Pin: return IsDigit(ch) ? ch : 0;
        case CharacterRule::IntegerNumber: return IsDigit(ch) || (ch == '-' && text.empty()) ? ch : 0;
        case CharacterRule::DecimalNumber:
            if (IsDigit(ch) || (ch == '-' && text.empty())) return ch;
            return ch == '.' && text.find('.') == std::string_view::npos ? ch : 0;
        case CharacterRule::EmailAddress: return Email(text, ch);
        case CharacterRule::Name: return Name(text, ch);
    }
    return 0;
}

}  // namespace engine::detail
