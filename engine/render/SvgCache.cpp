/*
 * Turns vector art into textures on first request and finds them again by a key of art address,
 * rounded size and colours. Get checks that an entry still belongs to the same art, rasterises on
 * a miss and then trims the cache to its budget. EndFrame advances the frame counter that both the
 * trimming and the ageing measure by.
 */
#include "engine/render/SvgCache.h"

#include "engine/render/CacheKeyBytes.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/SvgSurface.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {

constexpr std::uint64_t SVG_KEEP_FRAMES = 300;
constexpr int EXACT_UP_TO = 64;
constexpr int ROUNDING = 8;
constexpr long long MAX_SVG_BYTES = 16LL * 1024 * 1024;

}  // namespace

int RasterSide(int side) {
    side = std::clamp(side, 1, MAX_SVG_SIDE);
    if (side <= EXACT_UP_TO) return side;
    // 65 becomes (65 + 7) / 8 * 8 = 72, and 72 stays 72; the cap holds when rounding would pass
    // MAX_SVG_SIDE.
    return std::min(MAX_SVG_SIDE, (side + ROUNDING - 1) / ROUNDING * ROUNDING);
}

SvgCache::Picture SvgCache::Get(const VectorArtPtr& art, const std::vector<Color>& colours, int width, int height) {
    if (!art || width < 1 || height < 1) return {};
    width = RasterSide(width);
    height = RasterSide(height);
    std::string key;
    AppendBytes(key, art.get());
    AppendBytes(key, width);
    AppendBytes(key, height);
    // Alpha is left out of the key because FillColourSlots writes only red, green and blue.
    for (const Color& c : colours)
        for (float v : {c.r, c.g, c.b}) AppendBytes(key, v);
    auto it = _entries.find(key);
    // Other art may sit at a freed one's address.
    if (it != _entries.end() && it->second.art.lock() != art) {
        _bytes -= Bytes(it->second);
        _entries.erase(it);
        it = _entries.end();
    }
    if (it == _entries.end()) {
        Entry entry;
        entry.art = art;
        ++_rasterised;
        const SurfacePtr surface = RasteriseSvgSurface(FillColourSlots(art->svg, colours), width, height);
        if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
            entry.width = surface->w;
            entry.height = surface->h;
        }
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        else Log::Warning("render", "the art " + art->name + " does not rasterise");
        // Counted before the move below, which would leave this entry without its texture. A
        // failed rasterisation is stored too, at 0 bytes, so it is not retried and logged at each
        // request.
        _bytes += Bytes(entry);
        it = _entries.emplace(std::move(key), std::move(entry)).first;
        // Must be set before the trimming, or the new picture would look oldest and could be
        // erased while it is about to be returned.
        it->second.lastUsed = _frame;
        KeepWithinBudget();
    }
    it->second.lastUsed = _frame;
    return {it->second.texture.get(), it->second.width, it->second.height};
}

void SvgCache::KeepWithinBudget() {
    while (_bytes > MAX_SVG_BYTES) {
        auto oldest = _entries.end();
        for (auto e = _entries.begin(); e != _entries.end(); ++e)
            if (e->second.lastUsed < _frame && Bytes(e->second) > 0 &&
                (oldest == _entries.end() || e->second.lastUsed < oldest->second.lastUsed))
                oldest = e;
        if (oldest == _entries.end()) return;  // all of it is drawn in this frame
        _bytes -= Bytes(oldest->second);
        _entries.erase(oldest);
    }
}

void SvgCache::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [&](const auto& e) {
        // A picture last used in frame 10 is kept up to frame 310 and goes at 311; expired art
        // goes at once.
        const bool gone = e.second.art.expired() || _frame - e.second.lastUsed > SVG_KEEP_FRAMES;
        if (gone) _bytes -= Bytes(e.second);
        return gone;
    });
}

}  // namespace engine::detail
