/*
 * Maps between raw bytes and %XX text one byte at a time, so a multi-byte UTF-8 character becomes
 * several escapes. PercentEncode escapes "%" itself, which lets PercentDecode restore the input
 * exactly.
 */
#include "engine/formats/PercentEncoding.h"

#include "engine/formats/Hex.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (char ch : text) {
        // As a signed char, a byte from 0x80 up would be negative and the shift below would index
        // outside the digit table.
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += detail::UPPER_HEX_DIGITS[c >> 4];
            encoded += detail::UPPER_HEX_DIGITS[c & 0xF];
        }
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (text.size() - i < 3) return std::nullopt;  // "%" or "%X" at the end
        int high = detail::HexDigitValue(text[i + 1]), low = detail::HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        // Skips both digits, so decoded output is not decoded again: "%2541" gives "%41".
        i += 2;
    }
    return decoded;
}

}  // namespace engine
