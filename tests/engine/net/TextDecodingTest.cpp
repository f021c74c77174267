/*
 * Checks how a reply's bytes become UTF-8 text, using tables of cases. One test covers reading the
 * charset name out of a Content-Type value; the other two pass a body and its Content-Type through
 * ExpectDecoded, first with well-formed input and then with broken input. A byte order mark takes
 * precedence over the header, and an unknown or absent charset is read as UTF-8.
 */
#include "engine/net/TextDecoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct DecodeCase {
    const char* name;
    std::string_view contentType;
    std::string_view body;
    std::string text;
};

void ExpectDecoded(const std::vector<DecodeCase>& cases) {
    for (const DecodeCase& c : cases) {
        const std::vector<std::uint8_t> body(c.body.begin(), c.body.end());
        // A failed case doesn't stop the loop, and its name in the message tells which row it was.
        EXPECT_EQ(DecodeReplyText(body, c.contentType), c.text) << c.name;
    }
}

TEST(TextDecodingTest, CharsetIsReadFromTheContentType) {
    struct Case {
        std::string_view contentType;
        std::string_view charset;
    };
    // The charset comes back in lower case, without surrounding spaces or quotes. A parameter
    // without "=" gives an empty name, and a lone opening quote is kept as it is.
    const Case cases[] = {
        {"text/html; charset=ISO-8859-1", "iso-8859-1"},
        {"text/html;charset=\"UTF-16\"", "utf-16"},
        {"text/plain; format=flowed; Charset = utf-8 ", "utf-8"},
        {"application/json", ""},
        {"", ""},
        {"text/plain; charset", ""},
        {"text/plain; charset=\"", "\""},
    };
    for (const Case& c : cases) EXPECT_EQ(CharsetOf(c.contentType), c.charset) << c.contentType;
}

TEST(TextDecodingTest, BodiesDecodeToUtf8) {
    // Bodies with a NUL are given a length, as a view of the bare literal would end there. Some
    // literals are split because a hex escape takes in every hex digit after it, and the "c" after
    // \xFE is one.
    ExpectDecoded({
        {"utf-8 by default", "application/json", "caf\xC3\xA9 \xF0\x9F\x8F\x88", "caf\xC3\xA9 \xF0\x9F\x8F\x88"},
        {"unknown charset as utf-8", "text/plain; charset=x-unknown", "\xC3\xA9", "\xC3\xA9"},
        {"latin-1", "text/plain; charset=ISO-8859-1", "caf\xE9 \xFF", "caf\xC3\xA9 \xC3\xBF"},
        {"us-ascii as latin-1", "text/plain; charset=us-ascii", "a\xE9", "a\xC3\xA9"},
        {"utf-16 with little-endian mark", "text/plain; charset=utf-16",
         std::string_view("\xFF\xFE" "c\0\xE9\0", 6), "c\xC3\xA9"},
        {"utf-16 with big-endian mark", "text/plain; charset=utf-16",
         std::string_view("\xFE\xFF\0c\0\xE9", 6), "c\xC3\xA9"},
        {"mark wins over the header", "text/plain; charset=iso-8859-1",
         std::string_view("\xFF\xFE" "a\0", 4), "a"},
        {"utf-8 mark is dropped", "", "\xEF\xBB\xBFok", "ok"},
        {"utf-16 surrogate pair", "text/plain; charset=utf-16le",
         std::string_view("\x3C\xD8\xC8\xDF", 4), "\xF0\x9F\x8F\x88"},
        {"utf-16be without mark", "text/plain; charset=utf-16be", std::string_view("\0h\0i", 4), "hi"},
        {"NUL kept", "", std::string_view("a\0b", 3), std::string("a\0b", 3)},
        {"empty", "text/plain; charset=utf-16", "", ""},
    });
}

// Whatever comes in, the text is valid UTF-8: each broken part becomes one U+FFFD.
TEST(TextDecodingTest, MalformedInputBecomesReplacementCharacters) {
    const std::string R = "\xEF\xBF\xBD";
    // A sequence that is valid so far but cut short counts as one part, so E2 82 gives one
    // replacement. Bytes that can't belong together count singly, so ED A0 80 gives three.
    ExpectDecoded({
        {"stray continuation", "", "a\x80" "b", "a" + R + "b"},
        {"truncated at the end", "", "a\xE2\x82", "a" + R},
        {"truncated before ascii", "", "\xE2\x82z", R + "z"},
        {"overlong slash", "", "\xC0\xAF", R + R},
        {"encoded surrogate", "", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "", "\xF4\x90\x80\x80", R + R + R + R},
        {"invalid lead bytes", "", "\xF8\xFF", R + R},
        {"lone high surrogate", "text/plain; charset=utf-16le", std::string_view("\x00\xD8" "a\0", 4),
         R + "a"},
        {"lone low surrogate", "text/plain; charset=utf-16le", std::string_view("\x00\xDC", 2), R},
        {"high surrogate at the end", "text/plain; charset=utf-16le", std::string_view("\x00\xD8", 2), R},
        {"odd byte count", "text/plain; charset=utf-16le", std::string_view("a\0b", 3), "a" + R},
    });
}

}  // namespace
}  // namespace engine
