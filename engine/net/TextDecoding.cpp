/*
 * Turns a reply body of bytes into UTF-8 text. DecodeReplyText first picks an encoding from the
 * charset that CharsetOf extracts, lets a byte-order mark override it, and then runs one decoder
 * over the bytes after the mark. Each decoder appends to the same output string and puts U+FFFD
 * where the input is malformed, so decoding does not fail. Nothing is kept between calls.
 */
#include "engine/net/TextDecoding.h"

#include "engine/formats/Utf8.h"

#include <cstddef>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

enum class Encoding { Utf8, Latin1, Utf16Le, Utf16Be };

// Changes ASCII letters only, whatever the locale, and leaves other bytes as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

using detail::AppendUtf8;

// The range the first continuation byte after `lead` must fall in, and how many follow in all;
// count 0 for a byte that cannot start a sequence.
struct LeadRule {
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    int count = 0;
};

// Only the first continuation byte has a range that depends on the lead; later ones take 0x80 to
// 0xBF. C0 and C1 get no rule because they could only begin overlong forms of ASCII. The narrowed
// lows after E0 and F0 likewise shut out overlong forms, such as E0 80 80 for U+0000.
LeadRule RuleFor(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {0x80, 0xBF, 1};
    if (lead == 0xE0) return {0xA0, 0xBF, 2};
    // Must stay ahead of the next test, whose range also covers 0xED.
    if (lead == 0xED) return {0x80, 0x9F, 2};  // no UTF-16 surrogates
    if (lead >= 0xE1 && lead <= 0xEF) return {0x80, 0xBF, 2};
    if (lead == 0xF0) return {0x90, 0xBF, 3};
    if (lead >= 0xF1 && lead <= 0xF3) return {0x80, 0xBF, 3};
    if (lead == 0xF4) return {0x80, 0x8F, 3};  // nothing above U+10FFFF
    return {};
}

// Valid sequences are copied; each maximal ill-formed part becomes one U+FFFD.
void DecodeUtf8(const std::uint8_t* p, std::size_t n, std::string& out) {
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t lead = p[i];
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        const LeadRule rule = RuleFor(lead);
        // j runs ahead over the bytes that fit the rule and stops at the first that doesn't. With
        // E2 82 41, the rule wants two continuation bytes, 82 matches and 41 does not, so E2 82
        // becomes one U+FFFD and decoding resumes at 41, which is copied as "A".
        std::size_t j = i + 1;
        int matched = 0;
        while (matched < rule.count && j < n) {
            const std::uint8_t low = matched == 0 ? rule.low : 0x80;
            const std::uint8_t high = matched == 0 ? rule.high : 0xBF;
            if (p[j] < low || p[j] > high) break;
            ++matched;
            ++j;
        }
        if (rule.count == 0 || matched < rule.count) {
            AppendUtf8(out, REPLACEMENT);
        } else {
            out.append(reinterpret_cast<const char*>(p + i), j - i);
        }
        // j is at least i + 1, even for a byte that cannot be a lead, so the loop moves forward
        // every time.
        i = j;
    }
}

void DecodeLatin1(const std::uint8_t* p, std::size_t n, std::string& out) {
    // Each byte value is its own code point, U+0000 to U+00FF, so bytes from 0x80 up take two
    // bytes in the output.
    for (std::size_t i = 0; i < n; ++i) AppendUtf8(out, p[i]);
}

void DecodeUtf16(const std::uint8_t* p, std::size_t n, bool bigEndian, std::string& out) {
    // Reads two bytes, so callers must have checked that i + 1 < n.
    auto unit = [&](std::size_t i) -> char32_t {
        return bigEndian ? (p[i] << 8 | p[i + 1]) : (p[i + 1] << 8 | p[i]);
    };
    std::size_t i = 0;
    while (i + 1 < n) {
        const char32_t first = unit(i);
        i += 2;
        if (first >= 0xD800 && first <= 0xDBFF && i + 1 < n) {
            const char32_t second = unit(i);
            if (second >= 0xDC00 && second <= 0xDFFF) {
                // Each surrogate carries 10 bits. For D83D DE00 this is 0x10000 + (0x3D << 10) +
                // 0x200 = 0x1F600.
                AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Reached with a surrogate when its partner is missing or wrong. The second unit has not
        // been consumed then, so the next pass decodes it on its own.
        const bool lone = first >= 0xD800 && first <= 0xDFFF;
        AppendUtf8(out, lone ? REPLACEMENT : first);
    }
    if (i < n) AppendUtf8(out, REPLACEMENT);  // an odd byte at the end
}

// Compares exactly and expects the lower-cased names CharsetOf returns. An empty or unknown name
// falls through to UTF-8.
Encoding EncodingOf(const std::string& charset) {
    if (charset == "iso-8859-1" || charset == "iso8859-1" || charset == "latin1" ||
        charset == "l1" || charset == "us-ascii" || charset == "ascii") {
        return Encoding::Latin1;
    }
    if (charset == "utf-16" || charset == "utf-16le") return Encoding::Utf16Le;
    if (charset == "utf-16be") return Encoding::Utf16Be;
    return Encoding::Utf8;
}

bool StartsWith(const std::vector<std::uint8_t>& body, std::initializer_list<std::uint8_t> mark) {
    if (body.size() < mark.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t b : mark) {
        if (body[i++] != b) return false;
    }
    return true;
}

}  // namespace

// Walks the parameters after the first semicolon and returns the first one named charset, so
// `text/html; Charset="UTF-8"` gives "utf-8".
std::string CharsetOf(std::string_view contentType) {
    std::size_t semi = contentType.find(';');
    while (semi != std::string_view::npos) {
        std::string_view rest = contentType.substr(semi + 1);
        const std::size_t next = rest.find(';');
        const std::string_view param = Trim(rest.substr(0, next));
        const std::size_t eq = param.find('=');
        if (eq != std::string_view::npos && ToLower(Trim(param.substr(0, eq))) == "charset") {
            std::string_view value = Trim(param.substr(eq + 1));
            // The size test keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return ToLower(Trim(value));
        }
        // `next` counts from the start of `rest`, which is semi + 1. In "a/b;x=1;charset=l1", semi
        // is 3 and next is 3, so the search goes on from the semicolon at 7.
        semi = next == std::string_view::npos ? next : semi + 1 + next;
    }
    return {};
}

std::string DecodeReplyText(const std::vector<std::uint8_t>& body, std::string_view contentType) {
    Encoding encoding = EncodingOf(CharsetOf(contentType));
    std::size_t skip = 0;
    // The mark is skipped as well as obeyed, so it does not turn up as a character at the start of
    // the text.
    if (StartsWith(body, {0xEF, 0xBB, 0xBF})) {
        encoding = Encoding::Utf8;
        skip = 3;
    } else if (StartsWith(body, {0xFF, 0xFE})) {
        encoding = Encoding::Utf16Le;
        skip = 2;
    } else if (StartsWith(body, {0xFE, 0xFF})) {
        encoding = Encoding::Utf16Be;
        skip = 2;
    }
    const std::uint8_t* p = body.data() + skip;
    const std::size_t n = body.size() - skip;
    std::string out;
    // Only a first guess at the size; Latin-1 and UTF-16 input can grow beyond it.
    out.reserve(n);
    switch (encoding) {
        case Encoding::Utf8: DecodeUtf8(p, n, out); break;
        case Encoding::Latin1: DecodeLatin1(p, n, out); break;
        case Encoding::Utf16Le: DecodeUtf16(p, n, false, out); break;
        case Encoding::Utf16Be: DecodeUtf16(p, n, true, out); break;
    }
    return out;
}

}  // namespace engine
