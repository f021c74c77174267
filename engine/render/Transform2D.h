#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// An affine map of screen points (y upwards): p' = (a x + c y + tx, b x + d y + ty). The draw
// list builds it from rotations about pivots and uniform scales, so it keeps angles.
struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after other: (this * other)(p) = this(other(p)).
    Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // No rotation: rectangles stay rectangles.
    bool IsAxisAligned() const { return b == 0 && c == 0; }
    // Counter-clockwise, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * 180 / std::numbers::pi_v<float>; }
    float Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

    // The bounding box of the mapped rectangle.
    Rect Bounds(const Rect& r) const {
        const Vector2 p[4] = {Apply({r.x, r.y}), Apply({r.xMax(), r.y}), Apply({r.x, r.yMax()}),
                              Apply({r.xMax(), r.yMax()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vector2& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    static Transform2D RotationAbout(Vector2 pivot, float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, pivot.x - cs * pivot.x + sn * pivot.y, pivot.y - sn * pivot.x - cs * pivot.y};
    }
    static Transform2D ScaleAbout(Vector2 centre, float scale) {
        return {scale, 0, 0, scale, centre.x * (1 - scale), centre.y * (1 - scale)};
    }
};

}  // namespace engine
