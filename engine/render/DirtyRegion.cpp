/*
 * Finds the run of items that differ between two frames by trimming equal signatures from both
 * ends, then joins their old and new boxes into one rectangle inside the frame. The signatures,
 * footprints and count of partial draws left by one Update are what the next one compares with and
 * builds on.
 */
#include "engine/render/DirtyRegion.h"

#include <utility>

namespace engine::detail {

SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

SDL_Rect DirtyRegion::Update(const std::vector<std::uint64_t>& signatures,
                             const std::function<SDL_Rect(std::size_t)>& footprint, const SDL_Rect& whole) {
    const std::size_t n = signatures.size(), m = _signatures.size();
    _next.assign(n, SDL_Rect{});
    SDL_Rect dirty{};
    if (!_known || _partialDraws >= FULL_DRAW_EVERY) {
        for (std::size_t i = 0; i < n; ++i) _next[i] = footprint(i);
        dirty = whole;
        _partialDraws = 0;
    } else {
        // Items alike at the start and at the end of both lists keep their pixels.
        std::size_t head = 0;
        while (head < n && head < m && signatures[head] == _signatures[head]) {
            _next[head] = _footprints[head];
            ++head;
        }
        std::size_t tail = 0;
        // The bounds leave out what the head took, so no item is matched twice: old A A against
        // new A gives head 1 and tail 0, and the second old A is redrawn.
        while (tail < n - head && tail < m - head && signatures[n - 1 - tail] == _signatures[m - 1 - tail]) {
            _next[n - 1 - tail] = _footprints[m - 1 - tail];
            ++tail;
        }
        // Old boxes count too, or an item that moved or vanished would leave its pixels behind.
        for (std::size_t i = head; i < m - tail; ++i) dirty = Joined(dirty, _footprints[i]);
        for (std::size_t i = head; i < n - tail; ++i) {
            _next[i] = footprint(i);
            dirty = Joined(dirty, _next[i]);
        }
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&dirty, &whole, &inside)) inside = {};
        dirty = inside;
        // Frames without a change do not bring the next full draw nearer.
        if (!SDL_RectEmpty(&dirty)) ++_partialDraws;
    }
    _signatures = signatures;
    std::swap(_footprints, _next);
    _known = true;
    return dirty;
}

}  // namespace engine::detail
