#pragma once

#include "engine/media/Texture.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine::detail {

// The renderer's copy of each engine texture drawn. A texture's pixels are taken as fixed
// while its version stays: whoever changes a picture makes a new Texture (as the camera feed
// does) or raises its version (as the video player does).
class TextureCache {
public:
    // copies: where the textures uploaded may be kept scaled, if anywhere.
    explicit TextureCache(SDL_Renderer* renderer, ScaledCopies* copies = nullptr)
        : _renderer(renderer), _copies(copies) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for a texture whose size and pixels disagree, or that the renderer refuses.
    // Valid until the next EndFrame.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture);
    // Drops the copies of textures gone or not drawn for a while.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        SdlTexturePtr texture;
        std::uint64_t version = 0;  // of the pixels uploaded
        std::uint64_t lastUsed = 0;
    };
    SdlTexturePtr Upload(const Texture& texture) const;

    void Forget(const Entry& entry);

    SDL_Renderer* _renderer;
    ScaledCopies* _copies;
    std::unordered_map<const Texture*, Entry> _entries;
    std::uint64_t _frame = 0;
};

}  // namespace engine::detail
