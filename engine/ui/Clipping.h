#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

class GameObject;

// The overlap of two rectangles; zero-sized at a corner when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b);
// True when go itself clips what is under it (an enabled Mask or RectMask2D).
bool IsClipper(const GameObject& go);
// The screen rectangle that the masks on go and above it leave visible; none when unclipped.
std::optional<Rect> ClipRect(const GameObject& go);

}  // namespace engine
