/*
 * Wraps one compiled PCRE2 pattern, owned through an untyped pointer. The constructor compiles it
 * and keeps the error text on failure; matching and replacing test the pointer first, so an
 * invalid or moved-from object gives nothing. Match copies the captured text out of PCRE2's
 * offsets, while Replace leaves the substitution to PCRE2 and retries once with the size it asks
 * for.
 */
#include "engine/formats/Regex.h"

// Must come before pcre2.h, which builds its type and function names from this width.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <memory>
#include <utility>

namespace engine {

namespace {

pcre2_code* Code(void* code) { return static_cast<pcre2_code*>(code); }

// A default-constructed view has no data; PCRE2 rejects a null subject even when empty.
PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : "");
}

struct MatchDataFree {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataFree>;

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return fmt::format("error {}", code);
    return reinterpret_cast<const char*>(buffer);
}

}  // namespace

Regex::Regex(std::string_view pattern) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    _code = pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP, &errorCode, &errorOffset, nullptr);
    if (!_code) _error = fmt::format("{} at offset {}", ErrorText(errorCode), errorOffset);
}

// Taking the pointer leaves the source null, so its destructor frees nothing.
Regex::Regex(Regex&& other) noexcept
    : _code(std::exchange(other._code, nullptr)), _error(std::move(other._error)) {}

Regex& Regex::operator=(Regex&& other) noexcept {
    // Without this test a self-move would free the very pattern it is meant to keep.
    if (this != &other) {
        pcre2_code_free(Code(_code));
        _code = std::exchange(other._code, nullptr);
        _error = std::move(other._error);
    }
    return *this;
}

Regex::~Regex() { pcre2_code_free(Code(_code)); }

bool Regex::IsMatch(std::string_view subject) const { return Match(subject).has_value(); }

std::optional<RegexMatch> Regex::Match(std::string_view subject) const {
    if (!_code) return std::nullopt;
    // Sized from the pattern, so there is an offset pair for each group. A fresh block per call
    // leaves the object unchanged.
    MatchData data(pcre2_match_data_create_from_pattern(Code(_code), nullptr));
    if (!data) return std::nullopt;
    int count = pcre2_match(Code(_code), Units(subject), subject.size(), 0, 0, data.get(), nullptr);
    if (count <= 0) return std::nullopt;  // no match, or an error such as bad UTF-8
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
    std::uint32_t groupCount = 0;
    pcre2_pattern_info(Code(_code), PCRE2_INFO_CAPTURECOUNT, &groupCount);
    RegexMatch match;
    // PCRE2's count stops at the highest group that took part, so size by the pattern instead:
    // (a)|(b) on "a" gives count 2, and groups[2] still exists with success false.
    match.groups.resize(groupCount + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
        PCRE2_SIZE start = offsets[2 * i], end = offsets[2 * i + 1];
        // A group below the highest one can also be unset, such as group 1 when (a)|(b) matches
        // "b".
        if (start == PCRE2_UNSET) continue;
        if (start > end) start = end;  // \K in a lookahead can put the start after the end
        match.groups[i] = {true, start, std::string(subject.substr(start, end - start))};
    }
    return match;
}

std::optional<std::string> Regex::Replace(std::string_view subject, std::string_view replacement) const {
    if (!_code) return std::nullopt;
    const std::uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
    std::string output(subject.size() + replacement.size() + 64, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        PCRE2_SIZE size = output.size();
        int result = pcre2_substitute(Code(_code), Units(subject), subject.size(), 0, options, nullptr, nullptr,
                                      Units(replacement), replacement.size(),
                                      reinterpret_cast<PCRE2_UCHAR*>(output.data()), &size);
        if (result >= 0) {
            // On success size leaves out the NUL that PCRE2 writes after the text, so this trims
            // both it and the spare room.
            output.resize(size);
            return output;
        }
        if (result != PCRE2_ERROR_NOMEMORY) return std::nullopt;
        output.resize(size);  // with OVERFLOW_LENGTH, size is now the length needed
    }
    return std::nullopt;
}

}  // namespace engine
