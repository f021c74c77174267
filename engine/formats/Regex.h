#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One capture group of a match; an optional group that took no part has success false.
struct RegexGroup {
    bool success = false;
    std::size_t index = 0;  // byte offset in the subject
    std::string value;
};

// A successful match: groups[0] is the whole match, then the numbered groups in order.
struct RegexMatch {
    std::vector<RegexGroup> groups;
    const std::string& Value() const { return groups.front().value; }
};

// A compiled regular expression in UTF and UCP mode, so \w, \d and \b are Unicode-aware, as
// the system's patterns expect. Compile once and reuse; matching does not change the object.
// An invalid pattern leaves the object invalid: it matches nothing and Error() says why.
class Regex {
public:
    explicit Regex(std::string_view pattern);
    Regex(Regex&& other) noexcept;
    Regex& operator=(Regex&& other) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;
    ~Regex();

    bool IsValid() const { return _code != nullptr; }
    // The compile error with its byte offset in the pattern; empty when valid.
    const std::string& Error() const { return _error; }

    // False also when the subject is not valid UTF-8 or the match limit is reached.
    bool IsMatch(std::string_view subject) const;
    // The first match, or nothing (no match, invalid UTF-8, match limit).
    std::optional<RegexMatch> Match(std::string_view subject) const;
    // Every match replaced; the replacement may use $1, ${1}, ${name} and $$.
    // Nothing when the replacement is malformed or the subject is not valid UTF-8.
    std::optional<std::string> Replace(std::string_view subject, std::string_view replacement) const;

private:
    void* _code = nullptr;  // pcre2_code_8, kept out of this header
    std::string _error;
};

}  // namespace engine
