/*
 * Decides whether one character may be inserted between two pieces of text, and in which form.
 * ValidateInsert settles the simple rules itself and leaves names and e-mail addresses to helpers
 * that look at the neighbouring characters. Nothing here keeps state or changes the text: the
 * caller inserts the character returned, and 0 tells it to insert nothing.
 */
#include "engine/ui/InputValidation.h"

namespace engine::detail {

namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char32_t c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiLetter(char32_t c) { return IsUpper(c) || IsLower(c); }
// Letters beyond ASCII (accented Latin and other scripts) are taken as they come.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }

// '\0' stands for a missing neighbour, so comparisons with a space, a dot or an apostrophe fail at
// the ends of the text.
char Last(std::string_view text) { return text.empty() ? '\0' : text.back(); }
char First(std::string_view text) { return text.empty() ? '\0' : text.front(); }

// The two sides of the caret, read as one text where only counts matter.
struct Around {
    std::string_view before;
    std::string_view after;
    bool Holds(char c) const {
        return before.find(c) != std::string_view::npos || after.find(c) != std::string_view::npos;
    }
};

char32_t Name(const Around& text, char32_t ch) {
    const char last = Last(text.before);
    if (IsLetter(ch)) {
        const bool wordStart = text.before.empty() || last == ' ';
        // Only ASCII letters change case here: "anna" typed from the start becomes "Anna", while a
        // leading 'é' stays small.
        if (wordStart && IsLower(ch)) return ch - 'a' + 'A';
        // Right after an apostrophe the case is kept as typed, so both "D'A" and "D'a" can be
        // entered; elsewhere inside a word "AN" becomes "An".
        if (!wordStart && last != '\'' && IsUpper(ch)) return ch - 'A' + 'a';
        return ch;
    }
    // One apostrophe, and no space or apostrophe next to another or at the start.
    const char next = First(text.after);
    const bool nextToSeparator = last == ' ' || last == '\'' || next == ' ' || next == '\'';
    if (text.before.empty() || nextToSeparator) return 0;
    if (ch == '\'' && !text.Holds('\'')) return ch;
    if (ch == ' ') return ch;
    return 0;
}

char32_t Email(const Around& text, char32_t ch) {
    static constexpr std::string_view SPECIAL = "!#$%&'*+-/=?^_`{|}~";
    if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
    if (ch == '@') return text.Holds('@') ? 0 : ch;
    // Both neighbours count, because the caret may stand inside the text: in "a.b" a second dot is
    // refused on either side of the first.
    if (ch == '.') return Last(text.before) != '.' && First(text.after) != '.' ? ch : 0;
    // The range test must come first, since the cast drops the high bits: U+0121 would become 0x21
    // and pass as '!'.
    if (ch < 0x80 && SPECIAL.find(static_cast<char>(ch)) != std::string_view::npos) return ch;
    return 0;
}

// A minus only in front of everything, once.
bool IsLeadingMinus(const Around& text, char32_t ch) { return ch == '-' && text.before.empty() && !text.Holds('-'); }

}  // namespace

char32_t ValidateInsert(CharacterRule rule, std::string_view before, std::string_view after, char32_t ch) {
    const Around text{before, after};
    switch (rule) {
        case CharacterRule::Standard: return ch;
        case CharacterRule::Alphanumeric: return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
        case CharacterRule::Pin: return IsDigit(ch) ? ch : 0;
        case CharacterRule::IntegerNumber: return IsDigit(ch) || IsLeadingMinus(text, ch) ? ch : 0;
        case CharacterRule::DecimalNumber:
            if (IsDigit(ch) || IsLeadingMinus(text, ch)) return ch;
            return ch == '.' && !text.Holds('.') ? ch : 0;
        case CharacterRule::EmailAddress: return Email(text, ch);
        case CharacterRule::Name: return Name(text, ch);
    }
    return 0;
}

}  // namespace engine::detail
