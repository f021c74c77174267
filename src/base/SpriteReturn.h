#pragma once

#include "engine/media/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

// Loads local image files (cached downloads, unpacked archives) as textures and sprites.
class SpriteReturn {
public:
    static SpriteReturn& Instance();

    // Null when the file is missing, too large to be an image, or does not decode.
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& FilePath) const;
    // The whole texture with its pivot at the bottom-left corner; none as for LoadTexture.
    std::optional<engine::Sprite> getSprite(const std::string& path) const;
    // The text after the last "/"; the whole text when it has no "/" or only a leading one.
    static std::string getOnlyProfilePicFileName(const std::string& profilepic);
};

}  // namespace game
