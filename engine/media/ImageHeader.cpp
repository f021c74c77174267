#include "engine/media/ImageHeader.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t Big32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

std::uint32_t Big16(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 8) | std::uint32_t{b[at + 1]};
}

bool IsPng(std::span<const std::uint8_t> b) {
    return b.size() >= PNG_SIGNATURE.size() && std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), b.begin());
}

bool IsJpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

void ReadPng(std::span<const std::uint8_t> b, ImageHeader& header) {
    // The IHDR chunk must come first: length 13, then "IHDR", width, height.
    constexpr std::size_t IHDR_END = 8 + 8 + 8;
    if (b.size() < IHDR_END || Big32(b, 8) != 13) return;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return;
    header.width = Big32(b, 16);
    header.height = Big32(b, 20);
    // Walk the chunks by their lengths to find the end chunk.
    header.truncated = true;
    for (std::size_t pos = 8; pos + 12 <= b.size();) {
        const std::uint64_t length = Big32(b, pos);
        if (b[pos + 4] == 'I' && b[pos + 5] == 'E' && b[pos + 6] == 'N' && b[pos + 7] == 'D') {
            header.truncated = false;
            return;
        }
        pos += 12 + length;
    }
}

// Start-of-frame markers: every SOFn except DHT (C4), JPG (C8) and DAC (CC).
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsStandalone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Entropy-coded data escapes every 0xFF, so an end-of-image marker after the first scan is real.
bool HasEndMarker(std::span<const std::uint8_t> b, std::size_t from) {
    for (std::size_t i = from; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xD9) return true;
    return false;
}

// Walks the marker segments the way the decoder will, strictly: anything unexpected leaves
// the size at zero, so the image is refused rather than guessed at.
void ReadJpeg(std::span<const std::uint8_t> b, ImageHeader& header) {
    std::size_t pos = 2;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    while (pos < b.size()) {
        if (b[pos] != 0xFF) return;
        while (pos < b.size() && b[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= b.size()) return;
        const std::uint8_t marker = b[pos++];
        if (IsStandalone(marker)) continue;
        if (marker == 0x00 || marker == 0xD8 || marker == 0xD9) return;
        if (pos + 2 > b.size()) return;
        const std::uint32_t length = Big16(b, pos);
        if (length < 2 || pos + length > b.size()) return;
        if (IsStartOfFrame(marker)) {
            if (width != 0 || length < 8) return;  // a second frame header is an error too
            height = Big16(b, pos + 3);
            width = Big16(b, pos + 5);
            if (width == 0 || height == 0) return;
        }
        pos += length;
        if (marker == 0xDA) {
            if (width == 0) return;  // a scan before any frame header
            header.width = width;
            header.height = height;
            header.truncated = !HasEndMarker(b, pos);
            return;
        }
    }
}

}  // namespace

ImageHeader ReadImageHeader(std::span<const std::uint8_t> bytes) {
    ImageHeader header;
    if (IsPng(bytes)) {
        header.format = ImageFormat::Png;
        ReadPng(bytes, header);
    } else if (IsJpeg(bytes)) {
        header.format = ImageFormat::Jpeg;
        ReadJpeg(bytes, header);
    }
    return header;
}

}  // namespace engine
