#pragma once

#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::detail {

// Pictures scaled once to the size they are drawn at. The software renderer would scale a
// picture again at every copy, through a scratch picture of the full size; a copy kept at
// the drawn size is then copied pixel for pixel. Only the textures registered here are
// scaled, and their copies go when they are forgotten. A size is kept once it is drawn in two
// frames running (a picture that grows or shrinks as it animates is not), within a budget.
class ScaledCopies {
public:
    explicit ScaledCopies(SDL_Renderer* renderer) : _renderer(renderer) {}
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    void Register(SDL_Texture* source);
    void Forget(SDL_Texture* source);
    // The part of source scaled to size (w, h); null when source is not registered, the size
    // is new, the budget is spent or the copy cannot be made. Valid until the next EndFrame.
    SDL_Texture* Get(SDL_Texture* source, const SDL_Rect& from, int w, int h);
    // Drops the copies not drawn for a while.
    void EndFrame();

private:
    struct Copy {
        SDL_Rect from{};
        int w = 0, h = 0;
        SdlTexturePtr texture;  // null until the size is asked for again
        std::uint64_t lastUsed = 0;
    };
    static long long Bytes(const Copy& copy) { return copy.texture ? 4LL * copy.w * copy.h : 0; }
    SdlTexturePtr Make(SDL_Texture* source, const SDL_Rect& from, int w, int h) const;

    SDL_Renderer* _renderer;
    std::unordered_map<SDL_Texture*, std::vector<Copy>> _copies;
    std::uint64_t _frame = 0;
    long long _bytes = 0;  // of the copies kept
};

}  // namespace engine::detail
