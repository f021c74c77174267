/*
 * Encodes a single-colour RGB image as a PNG held in a string. One scanline is built and fed to
 * zlib once per row, so the uncompressed picture is never held whole. The compressed pixels are
 * then framed as chunks behind the signature. A size out of range or a zlib failure gives an empty
 * string.
 */
#include "devserver/PngEncoder.h"

#define ZLIB_CONST  // zlib's input pointer becomes const
#include <zlib.h>

#include <array>
#include <vector>

namespace devserver {
namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendChunk(std::string& out, const char (&type)[5], const std::string& data) {
    // The length counts the data alone, while the CRC covers type and data: IEND has length 0 but
    // still a CRC over its four letters.
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The zlib stream of `rows` copies of one scanline, deflated a row at a time.
std::string DeflateRows(const std::vector<unsigned char>& row, int rows) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) return {};
    std::string out;
    std::array<unsigned char, 16384> buffer{};
    int status = Z_OK;
    // There is one pass more than there are rows. For 2 rows, passes 0 and 1 feed pixels and pass
    // 2, without input, makes zlib finish the stream.
    for (int i = 0; i <= rows && status != Z_STREAM_END; ++i) {
        bool finish = i == rows;
        stream.next_in = finish ? nullptr : row.data();
        stream.avail_in = finish ? 0 : static_cast<uInt>(row.size());
        // A completely filled buffer may mean that more output is waiting, so deflate is called
        // again until some space is left over.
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

}  // namespace

std::string EncodeSolidPng(int width, int height, Rgb colour) {
    if (width < 1 || height < 1 || width > MAX_PNG_SIDE || height > MAX_PNG_SIDE) return {};
    // Each scanline: filter type 0 (none), then the pixels.
    std::vector<unsigned char> row(1 + 3 * static_cast<size_t>(width));
    // Byte 0 stays zero as the filter type. A width of 2 makes 7 bytes, with pixels starting at 1
    // and 4.
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
        row[1 + 3 * x] = colour.r;
        row[2 + 3 * x] = colour.g;
        row[3 + 3 * x] = colour.b;
    }
    std::string pixels = DeflateRows(row, height);
    if (pixels.empty()) return {};

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, which would otherwise end the string early.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // bit depth 8, RGB, deflate, adaptive, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", pixels);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace devserver
