#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A colour ramp across an image, multiplied by the image's colour.
struct Gradient {
    enum class Kind { None, Linear, Radial };
    Kind kind = Kind::None;
    Color from = Color::White();  // linear: at the start; radial: at the centre
    Color to = Color::White();    // linear: at the end; radial: on the rim
    float angle = 90;             // linear: the direction it runs, in degrees; 0 left to right, 90 upwards
    Vector2 centre{0.5f, 0.5f};   // radial: 0..1 of the rectangle

    // Top colour above, bottom colour below.
    static Gradient Vertical(Color top, Color bottom) { return {Kind::Linear, bottom, top, 90, {0.5f, 0.5f}}; }
    static Gradient Horizontal(Color left, Color right) { return {Kind::Linear, left, right, 0, {0.5f, 0.5f}}; }
    static Gradient Linear(Color from, Color to, float degrees) { return {Kind::Linear, from, to, degrees, {0.5f, 0.5f}}; }
    // The rim is the ellipse inscribed in the rectangle; past it the rim colour holds.
    static Gradient Radial(Color centre, Color rim, Vector2 at = {0.5f, 0.5f}) { return {Kind::Radial, centre, rim, 0, at}; }
    bool operator==(const Gradient&) const = default;
};

// A soft shadow drawn under an image, in its shape (corners included).
struct Shadow {
    Color color = Color::Clear();
    Vector2 offset{0, -6};  // pixels; y upwards, so negative falls below
    float blur = 12;        // the width of the soft edge, in pixels
    bool visible() const { return color.a > 0; }
    bool operator==(const Shadow&) const = default;
};

// A line along the inside of an image's edge.
struct Stroke {
    float width = 0;
    Color color = Color::Black();
    bool operator==(const Stroke&) const = default;
};

// Widths of the four edges of a sliced picture, in its own pixels.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SliceBorder&) const = default;
};

// Vector art: SVG text the renderer rasterises (SDL2_image) at the size it is drawn, once per
// size and colours. Colour slots in the text, written {{0}}, {{1}}, ..., take the colours the
// image gives as #rrggbb. Gradient coordinates must be percentages: plain numbers are pixels.
struct VectorArt {
    std::string name;  // names the art in caches and messages
    std::string svg;
    Vector2 size{64, 64};  // its natural size in pixels (a sliced image keeps its borders at this scale)
};

// Shared by every image that shows the same art.
using VectorArtPtr = std::shared_ptr<const VectorArt>;

inline VectorArtPtr MakeArt(std::string name, std::string svg, Vector2 size) {
    return std::make_shared<const VectorArt>(VectorArt{std::move(name), std::move(svg), size});
}

}  // namespace engine
