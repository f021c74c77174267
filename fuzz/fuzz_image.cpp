// Arbitrary bytes into the image decoder: it must refuse or decode, never crash or hang,
// and a texture it returns must match the size it reports.
#include "engine/media/ImageDecoder.h"
#include "engine/media/ImageHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const engine::ImageHeader header = engine::ReadImageHeader(bytes);
    const engine::TextureResult result = engine::DecodeImage(bytes);
    if (result) {
        const auto& texture = *result.texture;
        const bool consistent = texture.width > 0 && texture.height > 0 &&
                                static_cast<std::uint32_t>(texture.width) == header.width &&
                                static_cast<std::uint32_t>(texture.height) == header.height &&
                                header.width <= engine::MAX_IMAGE_SIDE && header.height <= engine::MAX_IMAGE_SIDE &&
                                texture.pixels.size() == static_cast<std::size_t>(texture.width) * texture.height * 4;
        if (!consistent) std::abort();
    }
    return 0;
}
