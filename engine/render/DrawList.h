#pragma once

#include "engine/core/Math.h"
#include "engine/render/Transform2D.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class Graphic;
class World;

// What sort of graphic an item draws.
enum class DrawKind : unsigned char { Image, RawImage, Text, Other };

// One graphic to draw this frame, with what its ancestors impose on it.
struct DrawItem {
    const Graphic* graphic = nullptr;
    Rect rect;                  // canvas units, origin bottom-left
    std::optional<Rect> clip;   // from the masks above it
    float alpha = 1;            // of the canvas groups above it, not yet times the colour's
    int order = 0;              // the canvas's sorting order
    std::size_t sequence = 0;   // tree order
    Transform2D transform;      // to screen pixels: the pixel scale, rotations of it and its ancestors, a pressed control's shrink
    float shade = 1;            // below 1 darker (pressed), above 1 lighter (hovered)
    DrawKind kind = DrawKind::Other;
};

// The graphics of the loaded scenes that show on a screen of that size (its pixels), back to front:
// by canvas sorting order, then in tree order. Left out: inactive objects, disabled
// graphics, graphics under no enabled canvas, hidden mask graphics, and whatever is
// transparent, empty or entirely clipped or off screen. A node's z rotation turns it and its
// children about its pivot; a control's state (see Selectable) shows on it and its children.
// pixelScale: the screen's pixels per canvas unit, which every item's transform starts with.
std::vector<DrawItem> CollectDrawItems(World& world, Vector2 screenSize, float pixelScale = 1);
// The same into items, whose room is kept from frame to frame.
void CollectDrawItems(World& world, Vector2 screenSize, std::vector<DrawItem>& items, float pixelScale = 1);

}  // namespace engine
