/*
 * Assembles a PNG from its parts: signature, IHDR, optional extra chunks, one IDAT and IEND. Build
 * does the whole job, while Signature, Chunk and Big32 are public so that a test can put together
 * a file that Build would not. Sizes and rows are not compared, which is what allows a header to
 * lie about its image.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

// Builds PNG files byte by byte (stored, uncompressed image data), so a test can make any
// header it wants, valid or not.
class PngBuilder {
public:
    // The values go straight into the header's colour type byte, so they must stay as the PNG
    // format defines them.
    enum ColourType : std::uint8_t { GREY = 0, RGB = 2, PALETTE = 3, RGBA = 6 };

    // rows: each row's samples, without the filter byte (filter "none" is added).
    static std::string Build(std::uint32_t width, std::uint32_t height, ColourType type,
                             const std::vector<std::string>& rows, const std::string& extraChunks = {}) {
        std::string ihdr = Big32(width) + Big32(height);
        ihdr += '\x08';  // bit depth
        ihdr += static_cast<char>(type);
        ihdr += std::string(3, '\0');  // compression, filter, interlace
        std::string raw;
        for (const auto& row : rows) raw += '\0' + row;
        return Signature() + Chunk("IHDR", ihdr) + extraChunks + Chunk("IDAT", Zlib(raw)) + Chunk("IEND", "");
    }

    static std::string Signature() { return std::string("\x89PNG\r\n\x1a\n", 8); }

    // The length counts the data alone, but the checksum covers type and data.
    static std::string Chunk(const std::string& type, const std::string& data) {
        const std::string body = type + data;
        return Big32(static_cast<std::uint32_t>(data.size())) + body + Big32(Crc(body));
    }

    static std::string Big32(std::uint32_t v) {
        return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    }

private:
    static std::uint32_t Crc(const std::string& bytes) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char byte : bytes) {
            crc ^= byte;
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied only for a set bit, without a branch.
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    }

    // A zlib stream of stored deflate blocks.
    static std::string Zlib(const std::string& raw) {
        std::string out = "\x78\x01";
        std::size_t pos = 0;
        // Runs at least once, so empty input still gets a final block, of length 0.
        do {
            // A stored block has a 16-bit length. 70000 bytes become a block of 65535 and a last
            // one of 4465.
            const std::size_t size = std::min<std::size_t>(raw.size() - pos, 65535);
            const bool last = pos + size == raw.size();
            out += static_cast<char>(last ? 1 : 0);
            out += static_cast<char>(size & 0xFF);
            out += static_cast<char>(size >> 8);
            // The length is repeated with its bits inverted, as the format requires.
            out += static_cast<char>(~size & 0xFF);
            out += static_cast<char>((~size >> 8) & 0xFF);
            out += raw.substr(pos, size);
            pos += size;
        } while (pos < raw.size());
        // Adler-32 of the uncompressed bytes, which ends the stream high byte first. Without input
        // it is 1.
        std::uint32_t a = 1, b = 0;
        for (unsigned char byte : raw) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        return out + Big32((b << 16) | a);
    }
};

}  // namespace engine::testing
