#pragma once

#include <cstdint>
#include <span>

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

// What an image file says about itself before any pixel is decoded.
struct ImageHeader {
    ImageFormat format = ImageFormat::Unknown;
    // Zero when the header is cut short or malformed.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // The file stops before its end marker (PNG IEND, JPEG EOI). The decoders would accept
    // some such files, filling the missing part grey.
    bool truncated = false;
};

// Reads the PNG IHDR chunk or the JPEG start-of-frame segment; never reads past the bytes given.
ImageHeader ReadImageHeader(std::span<const std::uint8_t> bytes);

}  // namespace engine
