#pragma once

#include "engine/render/TextCache.h"

#include <cstddef>

namespace engine::detail {

// Draws an input field's caret: a bar one line high after the first `at` bytes of the label
// whose block (laid out as key says) has its top-left at blockTopLeft, in renderer pixels.
void DrawCaret(SDL_Renderer* renderer, GlyphMetrics& metrics, const LabelKey& key, std::size_t at,
               SDL_FPoint blockTopLeft, float alpha);

}  // namespace engine::detail
