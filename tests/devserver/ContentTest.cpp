/*
 * Exercises static content over real HTTP: generated placeholder pictures, files from the data
 * folder, and the PNG encoder called directly. Pictures are checked by decoding them, not by
 * comparing stored bytes: the body is split into chunks, the header fields are read, and the pixel
 * data is inflated and compared pixel by pixel. HTTP tests write their files and options first,
 * then call StartServer, then Request.
 */
#include "DevServerFixture.h"

#include "devserver/pictures/PngEncoder.h"

#include <zlib.h>

#include <cstdint>

namespace devserver::testing {
namespace {

// Goes through unsigned char because a signed char such as 0x89 would sign-extend and overwrite
// the higher bytes. The bytes 00 00 01 2C give 300; at() throws when fewer than four bytes remain.
std::uint32_t BigEndianAt(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

struct Chunk {
    std::string type;
    std::string data;
};

// The chunks of a PNG, each checked against its CRC; fails the test on a malformed file.
std::vector<Chunk> PngChunks(const std::string& png) {
    std::vector<Chunk> chunks;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // 12 is the fixed cost of a chunk: 4 bytes of length, 4 of type and 4 of CRC. Parsing starts
    // after the 8-byte signature.
    for (size_t at = 8; at + 12 <= png.size();) {
        std::uint32_t length = BigEndianAt(png, at);
        // A length running past the end stops the walk before any read out of range; the chunk is
        // then missing from the result, which the caller's count notices.
        if (at + 12 + length > png.size()) break;
        // The CRC covers the type and the data but not the length, so both are cut out together.
        std::string typed = png.substr(at + 4, 4 + length);
        uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        EXPECT_EQ(BigEndianAt(png, at + 8 + length), crc) << typed.substr(0, 4);
        chunks.push_back({typed.substr(0, 4), typed.substr(4)});
        at += 12 + length;
    }
    return chunks;
}

// Checks that png is a solid RGB image of this size.
void ExpectSolidPng(const std::string& png, std::uint32_t width, std::uint32_t height) {
    auto chunks = PngChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    ASSERT_EQ(chunks[0].data.size(), 13u);
    EXPECT_EQ(BigEndianAt(chunks[0].data, 0), width);
    EXPECT_EQ(BigEndianAt(chunks[0].data, 4), height);
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x02\x00\x00\x00", 5));  // 8-bit RGB

    // Each row is a filter byte followed by three bytes per pixel: 361 bytes for a width of 120.
    size_t rowBytes = 1 + 3 * width;
    // The spare byte exposes image data that is one byte too long: size then differs from the
    // expected total. Longer data makes uncompress fail.
    std::string pixels(rowBytes * height + 1, '\0');
    uLongf size = pixels.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(pixels.data()), &size,
                         reinterpret_cast<const Bytef*>(chunks[1].data.data()), chunks[1].data.size()),
              Z_OK);
    ASSERT_EQ(size, rowBytes * height);
    for (size_t y = 0; y < height; ++y) {
        ASSERT_EQ(pixels[y * rowBytes], '\0') << "filter of row " << y;
        for (size_t x = 0; x < width; ++x) {
            // Compares with the first pixel, which starts at offset 1, so any colour passes as
            // long as it is uniform.
            ASSERT_EQ(pixels.compare(y * rowBytes + 1 + 3 * x, 3, pixels, 1, 3), 0) << x << "," << y;
        }
    }
}

class ContentTest : public DevServerTest {};

TEST_F(ContentTest, ImagePathsGetASolidPngSizedFromTheQuery) {
    StartServer();
    struct Case {
        std::string target;
        std::uint32_t width, height;
    };
    // A side that is missing or not a number becomes 64, while a number out of range is clamped to
    // 1 or MAX_PNG_SIDE. 1e3 counts as not a number, and 99999999999 does not fit 32 bits yet
    // still clamps.
    const Case cases[] = {
        {"/images/cards/17.png?w=120&h=80", 120, 80},
        {"/images/packs/gold.jpg?h=3", 64, 3},
        {"/images/teams/logo.JPEG", 64, 64},
        {"/images/a.png?w=abc&h=", 64, 64},
        {"/images/a.png?w=0&h=99999999999", 1, MAX_PNG_SIDE},
        {"/images/a.png?w=-4&h=1e3", 1, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        HttpReply reply = Request("GET", c.target);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.Header("Content-Type"), "image/png");
        ExpectSolidPng(reply.body, c.width, c.height);
    }
}

TEST_F(ContentTest, OnlyGetsOfImageNamesBelowThePrefixGetPlaceholders) {
    // A real file wins over a placeholder of the same name.
    data.Write("files/art/real.png", "real bytes");
    DevServerOptions options;
    options.imagePrefix = "/art/";
    StartServer(options);
    EXPECT_EQ(Request("GET", "/art/real.png").body, "real bytes");
    EXPECT_EQ(Request("GET", "/art/made.png").Header("Content-Type"), "image/png");
    const std::pair<const char*, const char*> misses[] = {
        {"GET", "/images/a.png"},  // not the configured prefix
        {"GET", "/art/notes.txt"},
        {"GET", "/art/"},
        {"GET", "/art.png"},
        {"POST", "/art/made.png"},
    };
    for (const auto& [method, target] : misses) {
        SCOPED_TRACE(std::string(method) + " " + target);
        EXPECT_EQ(Request(method, target).status, 404);
    }
}

TEST_F(ContentTest, ArchivesAreServedByteForByte) {
    std::string archive("PK\x03\x04", 4);
    // 7 is odd, so each run of 256 steps yields every byte value once; 40 runs make 10,240 bytes.
    // The tail adds a blank line and zero bytes, which would cut the body short if it were handled
    // as text.
    for (int i = 0; i < 256 * 40; ++i) archive.push_back(static_cast<char>(i * 7 % 256));
    archive += std::string("\r\n\r\n\0\0\n", 7);
    data.Write("files/teams/logos.zip", archive);
    StartServer();

    HttpReply reply = Request("GET", "/teams/logos.zip");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.Header("Content-Type"), "application/zip");
    EXPECT_EQ(reply.Header("Content-Length"), std::to_string(archive.size()));
    EXPECT_TRUE(reply.body == archive) << "the body differs from the file";
}

TEST(PngEncoderTest, SidesOutsideTheLimitGiveNoImage) {
    const std::pair<int, int> sizes[] = {{0, 5}, {5, 0}, {-1, 5}, {MAX_PNG_SIDE + 1, 1}, {1, MAX_PNG_SIDE + 1}};
    for (const auto& [width, height] : sizes) {
        EXPECT_TRUE(EncodeSolidPng(width, height, {}).empty()) << width << "x" << height;
    }
    // The limit itself is still allowed.
    ExpectSolidPng(EncodeSolidPng(MAX_PNG_SIDE, 2, {1, 2, 3}), MAX_PNG_SIDE, 2);
}

}  // namespace
}  // namespace devserver::testing
