/*
 * Writes PNG files by hand, leaving only compression and checksums to zlib. Both encoders check
 * the size, then hand DeflateRows a callback that supplies one scanline at a time, so no second
 * full copy of the picture is built. PngFile wraps the compressed stream in its chunks. An empty
 * string means failure at each step and is passed up to the caller.
 */
#include "devserver/pictures/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace devserver {
namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// joined string. The type's fifth character is the terminating zero and is not written.
void AppendChunk(std::string& out, const char (&type)[5], const std::string& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The zlib stream of `rows` scanlines, row(i) giving each, deflated a row at a time.
template <typename RowOf>
std::string DeflateRows(RowOf row, int rows) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) return {};
    std::string out;
    std::array<unsigned char, 16384> buffer{};
    int status = Z_OK;
    // One round more than there are rows: the last has no input and only finishes the stream.
    for (int i = 0; i <= rows && status != Z_STREAM_END; ++i) {
        bool finish = i == rows;
        // Only a pointer is kept, so row must return a reference to a vector that outlives the
        // call. It may reuse one buffer, because the inner loop uses up all the input before the
        // next row is asked for.
        const std::vector<unsigned char>* line = finish ? nullptr : &row(i);
        stream.next_in = line ? line->data() : nullptr;
        stream.avail_in = line ? static_cast<uInt>(line->size()) : 0;
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            status = deflate(&stream, finish ? Z_FINISH : Z_NO_FLUSH);
            if (status == Z_STREAM_ERROR) break;
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::string{};
}

// The PNG of deflated scanlines; colourType 2 is RGB, 6 RGBA. Empty when there are none.
std::string PngFile(int width, int height, char colourType, const std::string& pixels) {
    if (pixels.empty()) return {};
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // Bit depth 8, the colour type, deflate, adaptive filtering, no interlace.
    header += std::string("\x08", 1) + colourType + std::string("\x00\x00\x00", 3);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", pixels);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace

std::string EncodeSolidPng(int width, int height, Rgb colour) {
    if (width < 1 || height < 1 || width > MAX_PNG_SIDE || height > MAX_PNG_SIDE) return {};
    // Each scanline: filter type 0 (none), then the pixels.
    std::vector<unsigned char> row(1 + 3 * static_cast<size_t>(width));
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
        row[1 + 3 * x] = colour.r;
        row[2 + 3 * x] = colour.g;
        row[3 + 3 * x] = colour.b;
    }
    return PngFile(width, height, 2, DeflateRows([&](int) -> const std::vector<unsigned char>& { return row; }, height));
}

std::string EncodeRgbaPng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width < 1 || height < 1 || width > MAX_PNG_SIDE || height > MAX_PNG_SIDE) return {};
    const std::size_t stride = 4 * static_cast<std::size_t>(width);
    // Guarantees that the copy in rowOf stays within the pixels for each y.
    if (rgba.size() != stride * static_cast<std::size_t>(height)) return {};
    std::vector<unsigned char> row(1 + stride);
    const auto rowOf = [&](int y) -> const std::vector<unsigned char>& {
        // Byte 0 is never written and stays 0, the "no filter" mark that starts each scanline.
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)), stride, row.begin() + 1);
        return row;
    };
    return PngFile(width, height, 6, DeflateRows(rowOf, height));
}

}  // namespace devserver
