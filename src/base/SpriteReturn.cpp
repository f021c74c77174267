/*
 * Reads a local image file into memory under a size limit, decodes it to a texture and wraps that
 * in a sprite. Failure travels upwards as an empty value: getSprite relies on LoadTexture, which
 * relies on ReadImageFile, and none of them reports why it failed.
 */
#include "src/base/SpriteReturn.h"

#include "engine/media/ImageDecoder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace game {

namespace {

// Larger than any image the app shows; a bigger file is refused before it is read.
constexpr std::uintmax_t MAX_IMAGE_FILE_BYTES = 64 * 1024 * 1024;

std::optional<std::vector<std::uint8_t>> ReadImageFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    // The limit itself passes: 67108864 bytes are read, one more is refused. The size is tested
    // first because the whole file goes into one vector.
    if (ec || size > MAX_IMAGE_FILE_BYTES) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

SpriteReturn& SpriteReturn::Instance() {
    static SpriteReturn instance;
    return instance;
}

std::shared_ptr<engine::Texture> SpriteReturn::LoadTexture(const std::string& FilePath) const {
    const auto bytes = ReadImageFile(FilePath);
    if (!bytes) return nullptr;
    return engine::DecodeImage(*bytes, FilePath).texture;
}

std::optional<engine::Sprite> SpriteReturn::getSprite(const std::string& path) const {
    auto texture = LoadTexture(path);
    if (!texture) return std::nullopt;
    return engine::WholeSprite(std::move(texture), {0, 0}, {});
}

std::string SpriteReturn::getOnlyProfilePicFileName(const std::string& profilepic) {
    const auto slash = profilepic.rfind('/');
    // "u/7/a.png" gives "a.png" and "/a.png" comes back unchanged; a text ending in a slash, such
    // as "pics/", gives an empty string.
    if (slash == std::string::npos || slash == 0) return profilepic;
    return profilepic.substr(slash + 1);
}

}  // namespace game
