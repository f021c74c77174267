#pragma once

#include <SDL.h>

namespace engine::detail {

// Fills a rectangle of an ARGB8888 surface with one colour, blended as SDL_BLENDMODE_BLEND
// does (opaque colours simply replace), inside the clip. Several times quicker than the
// software renderer's own blended fill, which the offscreen frames spend most of their time on.
void FillSurface(SDL_Surface& surface, SDL_Rect rect, const SDL_Rect* clip, SDL_Color colour);

}  // namespace engine::detail
