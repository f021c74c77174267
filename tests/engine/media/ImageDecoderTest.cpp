/*
 * Feeds generated PNG and JPEG bytes to the image decoder and checks the result value: RGBA
 * pixels, size and name on success, a null texture and an error text on failure. PNGs come from
 * PngBuilder, which can also make invalid headers, while JPEGs are encoded through SDL_image and
 * then damaged at known offsets. The sprite test also checks the rect and pivot laid over the
 * decoded texture. Header reading is tested by itself, and the last test decodes shared inputs on
 * four threads at once.
 */
#include "engine/media/ImageDecoder.h"
#include "engine/media/ImageHeader.h"
#include "engine/media/PngBuilder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using testing::PngBuilder;

// An exact-size copy, so a read past the end trips ASan.
std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Three samples of 0x7f per pixel, with one string per row, so a 6 by 3 image has three rows of 18
// bytes.
std::string SolidPng(std::uint32_t width, std::uint32_t height) {
    return PngBuilder::Build(width, height, PngBuilder::RGB, std::vector<std::string>(height, std::string(width * 3, '\x7f')));
}

// A baseline JPEG of one colour, encoded by SDL_image.
std::string SolidJpeg(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    // Raw pixel size plus 4096 bytes for headers and tables, so that even a tiny image, whose
    // headers outweigh its pixels, fits in the fixed buffer.
    std::vector<char> buffer(static_cast<std::size_t>(width * height * 4 + 4096));
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 tells SDL_image not to close the stream, because its position is still needed below;
    // 95 is the quality, high enough to keep the colour close.
    const int saved = IMG_SaveJPG_RW(surface, out, 0, 95);
    // The write position is the encoded size. It must be read before the close, which frees the
    // stream.
    const auto size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return saved == 0 ? std::string(buffer.data(), static_cast<std::size_t>(size)) : std::string();
}

// Rewrites the size in the JPEG's first frame header.
std::string WithJpegSize(std::string jpeg, std::uint16_t width, std::uint16_t height) {
    // FF C0 marks a baseline frame header. Two length bytes and one precision byte follow, so the
    // height starts at offset 5 and the width at 7, both high byte first: 60000 is 0xEA60, stored
    // as EA 60. Without the marker the result is empty.
    const auto sof = jpeg.find("\xFF\xC0");
    if (sof == std::string::npos) return {};
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// One decoding case: the encoded file, and the bytes expected from it row by row from the top,
// four to a pixel.
struct PixelCase {
    const char* name;
    std::string png;
    int width;
    int height;
    std::vector<std::uint8_t> rgba;
};

TEST(ImageDecoder, PngPixelsComeOutAsRgbaBytes) {
    // Three colours, red, green and blue, with alphas 0, 0x80 and 0xff in the same order. The
    // explicit lengths are needed because the literals contain zero bytes, at which a plain string
    // would end.
    const std::string palette = PngBuilder::Chunk("PLTE", std::string("\xff\x00\x00" "\x00\xff\x00" "\x00\x00\xff", 9)) +
                                PngBuilder::Chunk("tRNS", std::string("\x00\x80\xff", 3));
    const std::vector<PixelCase> cases = {
        {"rgba", PngBuilder::Build(2, 2, PngBuilder::RGBA, {"\x10\x20\x30\x40\x50\x60\x70\x80", std::string("\xff\x00\x00\xff\x01\x02\x03\x00", 8)}),
         2, 2, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0xff, 0, 0, 0xff, 1, 2, 3, 0}},
        {"rgb", PngBuilder::Build(2, 1, PngBuilder::RGB, {"\x01\x02\x03\xfa\xfb\xfc"}),
         2, 1, {1, 2, 3, 255, 0xfa, 0xfb, 0xfc, 255}},
        {"grey", PngBuilder::Build(1, 2, PngBuilder::GREY, {std::string(1, '\0'), "\x80"}),
         1, 2, {0, 0, 0, 255, 0x80, 0x80, 0x80, 255}},
        {"palette with transparency", PngBuilder::Build(3, 1, PngBuilder::PALETTE, {std::string("\x00\x01\x02", 3)}, palette),
         3, 1, {255, 0, 0, 0, 0, 255, 0, 0x80, 0, 0, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = BytesOf(c.png);
        const TextureResult result = DecodeImage(bytes, "card");
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.texture->width, c.width);
        EXPECT_EQ(result.texture->height, c.height);
        // Compares the whole buffer, so row padding or a swapped channel order would fail here.
        // Images without alpha must come out with 255 in every fourth byte.
        EXPECT_EQ(result.texture->pixels, c.rgba);
        EXPECT_EQ(result.texture->name, "card");
    }
}

TEST(ImageDecoder, JpegDecodesToItsColour) {
    const std::string jpeg = SolidJpeg(16, 8, 200, 40, 90);
    ASSERT_FALSE(jpeg.empty());
    const TextureResult result = DecodeImage(std::string_view(jpeg));
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.texture->width, 16);
    ASSERT_EQ(result.texture->height, 8);
    const auto& p = result.texture->pixels;
    // 512 bytes: 16 by 8 pixels of four bytes, with no padding between rows.
    ASSERT_EQ(p.size(), 16u * 8 * 4);
    // Lossy, so near the colour; the alpha is exact.
    EXPECT_NEAR(p[0], 200, 6);
    EXPECT_NEAR(p[1], 40, 6);
    EXPECT_NEAR(p[2], 90, 6);
    EXPECT_EQ(p[3], 255);
}

TEST(ImageDecoder, SpriteCoversTheImageWithThePivotAsked) {
    const auto bytes = BytesOf(SolidPng(6, 3));
    const SpriteResult result = DecodeSprite(bytes, {0.25f, 1.0f}, "badge");
    ASSERT_TRUE(result) << result.error;
    // The rect is in pixels and spans the whole image, while the pivot is passed through as the
    // fraction given.
    EXPECT_EQ(result.sprite->rect, (Rect{0, 0, 6, 3}));
    EXPECT_EQ(result.sprite->pivot, (Vector2{0.25f, 1.0f}));
    EXPECT_EQ(result.sprite->name, "badge");
    ASSERT_TRUE(result.sprite->texture);
    EXPECT_EQ(result.sprite->texture->width, 6);

    const SpriteResult broken = DecodeSprite(std::string_view("nope"), {0.5f, 0.5f});
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.error.empty());
}

// The other side of the boundary, MAX_IMAGE_SIDE + 1, is among the bad inputs below. A height of 1
// keeps the image small.
TEST(ImageDecoder, SideLimitIsInclusive) {
    const TextureResult widest = DecodeImage(BytesOf(SolidPng(MAX_IMAGE_SIDE, 1)));
    ASSERT_TRUE(widest) << widest.error;
    EXPECT_EQ(widest.texture->width, static_cast<int>(MAX_IMAGE_SIDE));
}

struct BadCase {
    const char* name;
    std::string bytes;
    const char* reason;  // a word the error must hold, or null
};

TEST(ImageDecoder, BadInputGivesAnErrorValue) {
    const std::string png = SolidPng(40, 30);
    std::string badCrc = png;
    // The signature takes 8 bytes, the length and type 4 each, and the IHDR data 13. That makes
    // 29, so this flips a bit in the first checksum byte and leaves the size fields intact.
    badCrc[29] ^= 0x01;  // the IHDR checksum
    // Put together by hand from a signature and one IHDR: width 0, height 4, then depth 8, colour
    // type 2 and three zero bytes.
    std::string zeroWidth = PngBuilder::Signature() + PngBuilder::Chunk("IHDR", PngBuilder::Big32(0) + PngBuilder::Big32(4) + std::string("\x08\x02\0\0\0", 5));
    const std::string jpeg = SolidJpeg(64, 64, 10, 200, 30);
    ASSERT_FALSE(jpeg.empty());
    std::string jpegGarbage = jpeg;
    // The start marker and the APP0 marker take two bytes each, so the segment's length is at
    // offsets 4 and 5. It counts its own two bytes, so 4 plus the length is where the next marker
    // begins; a length of 16 gives 20.
    const std::size_t afterApp0 = 4 + ((static_cast<unsigned char>(jpeg[4]) << 8) | static_cast<unsigned char>(jpeg[5]));
    jpegGarbage.insert(afterApp0, "x");  // a stray byte where a marker belongs

    // The two "without its end" cases remove exactly the terminator: an IEND chunk without data is
    // 12 bytes and a JPEG end marker is 2. Cutting at FF C4, the first Huffman table, keeps the
    // frame header but leaves nothing to decode with.
    const std::vector<BadCase> cases = {
        {"empty", "", "not a PNG"},
        {"text", "hello, world", "not a PNG"},
        {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", "not a PNG"},
        {"png signature only", PngBuilder::Signature(), "cut short"},
        {"png claims 100000 square", PngBuilder::Build(100000, 100000, PngBuilder::RGB, {"\x01\x02\x03"}), "limit"},
        {"png one pixel too wide", SolidPng(MAX_IMAGE_SIDE + 1, 1), "limit"},
        {"png one pixel too tall", SolidPng(1, MAX_IMAGE_SIDE + 1), "limit"},
        {"png zero width", zeroWidth, "cut short"},
        {"png cut in the header", png.substr(0, 20), "cut short"},
        {"png cut in the data", png.substr(0, png.size() / 2), nullptr},
        {"png without its end", png.substr(0, png.size() - 12), nullptr},
        {"png with a bad checksum", badCrc, nullptr},
        {"jpeg cut in the scan", jpeg.substr(0, jpeg.size() * 3 / 5), "cut short"},
        {"jpeg without its end marker", jpeg.substr(0, jpeg.size() - 2), "cut short"},
        {"jpeg claims 60000 square", WithJpegSize(jpeg, 60000, 60000), "limit"},
        {"jpeg claims zero height", WithJpegSize(jpeg, 64, 0), "cut short"},
        {"jpeg frame header only", jpeg.substr(0, jpeg.find("\xFF\xC4")), "cut short"},
        {"jpeg with a stray byte", jpegGarbage, "cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextureResult result = DecodeImage(BytesOf(c.bytes));
        EXPECT_FALSE(result);
        EXPECT_EQ(result.texture, nullptr);
        EXPECT_FALSE(result.error.empty());
        // Where the reason is null, the test asks just for some error text and doesn't fix its
        // wording.
        if (c.reason) {
            EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        }
    }
}

TEST(ImageHeader, ReportsSizeWithoutDecoding) {
    // No rows are given, so the file has no pixel data to back its size; the header alone must be
    // enough.
    const auto header = ReadImageHeader(BytesOf(PngBuilder::Build(100000, 3, PngBuilder::RGB, {})));
    EXPECT_EQ(header.format, ImageFormat::Png);
    EXPECT_EQ(header.width, 100000u);
    EXPECT_EQ(header.height, 3u);

    const std::string jpeg = SolidJpeg(24, 10, 0, 0, 0);
    const auto jpegHeader = ReadImageHeader(BytesOf(jpeg));
    EXPECT_EQ(jpegHeader.format, ImageFormat::Jpeg);
    EXPECT_EQ(jpegHeader.width, 24u);
    EXPECT_EQ(jpegHeader.height, 10u);
    EXPECT_FALSE(jpegHeader.truncated);
}

TEST(ImageDecoder, DecodesOnSeveralThreadsAtOnce) {
    const auto png = BytesOf(SolidPng(32, 32));
    const std::string jpeg = SolidJpeg(32, 32, 1, 2, 3);
    std::vector<std::thread> threads;
    // One counter per thread, so no lock is needed. Threads only count, and the check waits until
    // they have been joined.
    std::vector<int> decoded(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) {
                if (DecodeImage(png)) ++decoded[t];
                if (DecodeImage(std::string_view(jpeg))) ++decoded[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // Ten rounds of one PNG and one JPEG give 20 successes per thread.
    EXPECT_EQ(decoded, std::vector<int>(4, 20));
}

}  // namespace
}  // namespace engine
