/*
 * Hands out parts of registered textures already scaled to their drawn size. Get first only
 * records a requested size, then has Make render the copy once the size is asked for again soon
 * enough. The frame counter behind both that test and the dropping of old copies advances in
 * EndFrame, which therefore has to run once a frame. The byte total follows the textures as they
 * are made and dropped.
 */
#include "engine/render/ScaledCopies.h"

#include <algorithm>

namespace engine::detail {

namespace {

constexpr std::uint64_t SCALED_KEEP_FRAMES = 120;
// Copies larger than this many pixels (2 MB) are not kept, nor more than this many bytes in all.
constexpr long long MAX_SCALED_PIXELS = 512LL * 1024LL;
constexpr long long MAX_SCALED_BYTES = 24LL * 1024 * 1024;

}  // namespace

void ScaledCopies::Register(SDL_Texture* source) {
    if (source) _copies.try_emplace(source);
}

void ScaledCopies::Forget(SDL_Texture* source) {
    const auto it = _copies.find(source);
    if (it == _copies.end()) return;
    // Bytes is 0 for a record without a texture, so this takes off just what Get added.
    for (const Copy& copy : it->second) _bytes -= Bytes(copy);
    _copies.erase(it);
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* source, const SDL_Rect& from, int w, int h) {
    const auto it = _copies.find(source);
    if (it == _copies.end() || w <= 0 || h <= 0 || static_cast<long long>(w) * h > MAX_SCALED_PIXELS) return nullptr;
    std::vector<Copy>& copies = it->second;
    auto copy = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) {
        return c.w == w && c.h == h && SDL_RectEquals(&c.from, &from);
    });
    if (copy == copies.end()) {
        copies.push_back({from, w, h, nullptr, _frame});
        return nullptr;
    }
    // Must be read before lastUsed is overwritten. With lastUsed 7, a request in frame 7 or 8
    // passes and one in frame 9 does not.
    const bool running = copy->lastUsed + 1 >= _frame;
    copy->lastUsed = _frame;
    // When Make fails the texture stays null and counts 0 bytes, so a later request tries again.
    if (!copy->texture && running && _bytes + 4LL * w * h <= MAX_SCALED_BYTES) {
        copy->texture = Make(source, from, w, h);
        _bytes += Bytes(*copy);
    }
    return copy->texture.get();
}

void ScaledCopies::EndFrame() {
    ++_frame;
    for (auto& [source, copies] : _copies)
        std::erase_if(copies, [&](const Copy& c) {
            const bool old = _frame - c.lastUsed > SCALED_KEEP_FRAMES;
            if (old) _bytes -= Bytes(c);
            return old;
        });
}

SdlTexturePtr ScaledCopies::Make(SDL_Texture* source, const SDL_Rect& from, int w, int h) const {
    Uint32 format = 0;
    if (SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SdlTexturePtr copy(SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    // What is queued goes to the frame before the target changes.
    SDL_RenderFlush(_renderer);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_GetTextureBlendMode(source, &blend);
    bool made = SDL_SetRenderTarget(_renderer, copy.get()) == 0;
    if (made) {
        // Neutral modulation and no blending put the source's own pixels, alpha included, into the
        // copy; otherwise the tint of the moment would be baked in.
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        made = SDL_RenderCopy(_renderer, source, &from, nullptr) == 0;
        SDL_RenderFlush(_renderer);
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, a);
        SDL_SetTextureBlendMode(source, blend);
    }
    // The clip applies to the current target, so the old target comes back first. Both are
    // restored before a failure returns.
    SDL_SetRenderTarget(_renderer, target);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(copy.get(), blend);
    return copy;
}

}  // namespace engine::detail
