/*
 * Uploads engine textures on first use and hands back the same renderer texture until the source
 * changes, dies or goes unused. Entries hold their sources weakly, so caching keeps no picture
 * alive. ScaledCopies, when given, is told of each upload and again before that texture is
 * destroyed, so it must outlive this cache.
 */
#include "engine/render/TextureCache.h"

#include <vector>

namespace engine::detail {

namespace {

constexpr std::uint64_t KEEP_FRAMES = 300;
constexpr int TEXTURE_CACHE_MAX_SIDE = 16384;

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [key, entry] : _entries) Forget(entry);
}

void TextureCache::Forget(const Entry& entry) {
    if (_copies && entry.texture) _copies->Forget(entry.texture.get());
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return nullptr;
    auto it = _entries.find(texture.get());
    // A different texture may sit at a freed one's address, or the pixels may have changed.
    if (it != _entries.end() && (it->second.source.lock() != texture || it->second.version != texture->version)) {
        // Must come before the erase, which destroys the texture whose pointer is passed on.
        Forget(it->second);
        _entries.erase(it);
        it = _entries.end();
    }
    if (it == _entries.end()) {
        // A failed upload is stored as null too, so it is not tried again each frame while the
        // entry lasts.
        it = _entries.emplace(texture.get(), Entry{texture, Upload(*texture), texture->version}).first;
        if (_copies && it->second.texture) _copies->Register(it->second.texture.get());
    }
    it->second.lastUsed = _frame;
    return it->second.texture.get();
}

void TextureCache::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [&](const auto& e) {
        // A texture last used in frame 10 goes when the counter reaches 311.
        const bool gone = e.second.source.expired() || _frame - e.second.lastUsed > KEEP_FRAMES;
        if (gone) Forget(e.second);
        return gone;
    });
}

SdlTexturePtr TextureCache::Upload(const Texture& texture) const {
    const int w = texture.width, h = texture.height;
    if (w <= 0 || h <= 0 || w > TEXTURE_CACHE_MAX_SIDE || h > TEXTURE_CACHE_MAX_SIDE) return nullptr;
    if (texture.pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return nullptr;
    // Converted once, here, to the renderer's own format.
    SDL_RendererInfo info{};
    // Stays the choice unless the renderer's first format is also packed at four bytes a pixel,
    // which the w * 4 row lengths below rely on.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && info.num_texture_formats > 0 &&
        SDL_BYTESPERPIXEL(info.texture_formats[0]) == 4 && !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[0]))
        format = info.texture_formats[0];
    std::vector<std::uint8_t> converted(texture.pixels.size());
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, texture.pixels.data(), w * 4, format, converted.data(),
                          w * 4) != 0)
        return nullptr;
    SdlTexturePtr uploaded(SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!uploaded || SDL_UpdateTexture(uploaded.get(), nullptr, converted.data(), w * 4) != 0) return nullptr;
    SDL_SetTextureBlendMode(uploaded.get(), SDL_BLENDMODE_BLEND);
    return uploaded;
}

}  // namespace engine::detail
