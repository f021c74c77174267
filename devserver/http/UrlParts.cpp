/*
 * Splits, decodes and encodes the parts of a URL. Paths and queries are cut at their separators
 * first and decoded piece by piece afterwards, so an escaped separator stays inside its piece. The
 * comparison and encoding helpers work on single bytes.
 */
#include "devserver/http/UrlParts.h"

#include <algorithm>
#include <cctype>

namespace devserver {
namespace {

// -1 marks a character that is no hex digit, which PercentDecode uses to leave a malformed escape
// alone.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Calls fn for each piece of text between separators, empty pieces included.
template <typename Fn>
void ForEachPiece(std::string_view text, char separator, Fn fn) {
    size_t start = 0;
    // The bound includes text.size() so that a trailing separator yields a last empty piece: "a/"
    // gives "a" and "".
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        fn(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::string PercentDecode(std::string_view text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Both digits must exist, so "%4" at the end of the text is copied as written.
        if (c == '%' && i + 2 < text.size()) {
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // For "%2F" this is 2 * 16 + 15 = 47, the code of "/".
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsBlank && c == '+' ? ' ' : c);
    }
    return out;
}

std::vector<std::string> SplitPath(std::string_view rawPath) {
    std::vector<std::string> segments;
    // "a%2Fb/c" gives the two segments "a/b" and "c"; decoding before the split would give three.
    ForEachPiece(rawPath, '/', [&](std::string_view piece) {
        if (!piece.empty()) segments.push_back(PercentDecode(piece, false));
    });
    return segments;
}

std::vector<std::string> SplitRawPath(std::string_view rawPath) {
    std::vector<std::string> segments;
    ForEachPiece(rawPath, '/', [&](std::string_view piece) {
        if (!piece.empty()) segments.emplace_back(piece);
    });
    return segments;
}

FieldList ParseQuery(std::string_view rawQuery) {
    FieldList fields;
    if (rawQuery.empty()) return fields;
    ForEachPiece(rawQuery, '&', [&](std::string_view piece) {
        if (piece.empty()) return;
        size_t eq = piece.find('=');
        // Without "=", eq is npos and substr takes the whole piece as the name, with an empty
        // value. Only the first "=" splits, so "a=b=c" has the value "b=c".
        std::string_view name = piece.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : piece.substr(eq + 1);
        fields.emplace_back(PercentDecode(name, true), PercentDecode(value, true));
    });
    return fields;
}

bool IsSafeFileSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    // The length 3 is given explicitly because a plain literal would end at its NUL and leave that
    // byte unchecked.
    return segment.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The casts matter: tolower is undefined for negative char values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || kept.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            // Byte 0xC3 becomes "%C3": the high four bits pick "C", the low four pick "3".
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

}  // namespace devserver
