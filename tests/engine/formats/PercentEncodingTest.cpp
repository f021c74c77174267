/*
 * Tests percent encoding and decoding as a pair: a table checked in both directions, a few texts
 * that only the decoder meets, malformed escapes, and a round trip over all 256 byte values.
 */
#include "engine/formats/PercentEncoding.h"

#include "ExactCopy.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PercentEncodingTest, KeepsUnreservedAndEncodesEveryOtherByte) {
    struct Case {
        std::string_view text, encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"/?#[]@", "%2F%3F%23%5B%5D%40"},
        {"!$&'()*,;=%", "%21%24%26%27%28%29%2A%2C%3B%3D%25"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {std::string_view("\0\xff", 2), "%00%FF"},
        {"2024-01-02 10:00:00", "2024-01-02%2010%3A00%3A00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
        EXPECT_EQ(PercentDecode(c.encoded), std::optional<std::string>(c.text)) << c.encoded;
    }
}

TEST(PercentEncodingTest, DecodeAcceptsEitherCaseAndLeavesPlusAlone) {
    EXPECT_EQ(PercentDecode("caf%c3%A9"), "caf\xc3\xa9");
    EXPECT_EQ(PercentDecode("a+b"), "a+b");
    // %25 gives the percent sign and the 41 after it is copied as text; a second pass would turn
    // the result into A.
    EXPECT_EQ(PercentDecode("%2541"), "%41");  // decoded once only
}

TEST(PercentEncodingTest, MalformedEscapesGiveNothing) {
    // The sign and space cases would slip past a general number parser, which may accept "+1" or
    // skip a blank.
    for (std::string_view text : {"%", "%2", "a%", "ab%4", "%G0", "%0G", "%%", "%%41", "% 1", "%-1", "%+1"}) {
        formats_testing::ExactCopy copy(text);
        EXPECT_FALSE(PercentDecode(copy.view())) << text;
    }
}

TEST(PercentEncodingTest, EveryByteRoundTrips) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    std::string encoded = PercentEncode(all);
    // The 66 are 52 letters, 10 digits and the four marks - . _ ~; the other 190 bytes take three
    // characters each, 636 in all.
    EXPECT_EQ(encoded.size(), 66u + 190u * 3u);  // 66 unreserved characters
    EXPECT_EQ(PercentDecode(encoded), all);
}

}  // namespace
}  // namespace engine
