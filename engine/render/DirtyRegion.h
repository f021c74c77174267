#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::detail {

// The part of a frame to draw again: compares each item's signature with the last frame's, in
// order from both ends, and joins the pixels the items that differ touched then and touch now.
class DirtyRegion {
public:
    // Every so many partial draws the whole frame is drawn, so the renderer's caches see each
    // item drawn well within the frames they keep an unused entry.
    static constexpr int FULL_DRAW_EVERY = 100;

    // The box to draw again (rows from the top), empty when nothing changed; the whole frame
    // on the first update after a Reset. footprint(i): the pixels the frame's item i may touch.
    SDL_Rect Update(const std::vector<std::uint64_t>& signatures,
                    const std::function<SDL_Rect(std::size_t)>& footprint, const SDL_Rect& whole);
    // The frame was drawn some other way: the next update draws all of it.
    void Reset() { _known = false; }
    // The pixels each item of the last update touches.
    const std::vector<SDL_Rect>& footprints() const { return _footprints; }

private:
    std::vector<std::uint64_t> _signatures;
    std::vector<SDL_Rect> _footprints;
    std::vector<SDL_Rect> _next;
    bool _known = false;
    int _partialDraws = 0;
};

// The smallest box holding both; an empty one adds nothing.
SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace engine::detail
