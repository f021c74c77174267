#pragma once

#include "engine/render/SdlHandles.h"
#include "engine/ui/ImageLook.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

// Vector art rasterised into textures, once for each art, size and colours, and kept while drawn,
// within a budget: art that grows or shrinks as it animates leaves a picture at every size.
class SvgCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null when the art does not rasterise
        int width = 0;
        int height = 0;
    };

    explicit SvgCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    SvgCache(const SvgCache&) = delete;
    SvgCache& operator=(const SvgCache&) = delete;

    // The art fitted into width x height pixels (its aspect kept); sizes are rounded up a little
    // so that a size that grows pixel by pixel does not rasterise every frame. Valid until EndFrame.
    Picture Get(const VectorArtPtr& art, const std::vector<Color>& colours, int width, int height);
    // Drops the pictures of art gone or not drawn for a while.
    void EndFrame();
    // Rasterisations so far (a test checks they happen once per size).
    std::size_t rasterised() const { return _rasterised; }

private:
    struct Entry {
        std::weak_ptr<const VectorArt> art;
        SdlTexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    static long long Bytes(const Entry& entry) { return entry.texture ? 4LL * entry.width * entry.height : 0; }
    // Drops the pictures drawn longest ago, none of this frame's, until the budget holds.
    void KeepWithinBudget();

    SDL_Renderer* _renderer;
    std::unordered_map<std::string, Entry> _entries;
    std::uint64_t _frame = 0;
    std::size_t _rasterised = 0;
    long long _bytes = 0;  // of the pictures kept
};

// The size art is rasterised at for a drawn side: exact up to 64 pixels, then rounded up to 8.
int RasterSide(int side);

}  // namespace engine::detail
