/*
 * Builds outlines as triangle fans in a unit square with y upwards, the centre first and the rim
 * after it. A partial turn is found by angle: the square's corners are sorted by their clockwise
 * distance from the start, and those inside the sweep are kept between the two points where it
 * begins and ends. Rounded rectangles are walked corner by corner in the opposite direction.
 */
#include "engine/render/RadialFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
// Segments of each rounded corner.
constexpr int CORNER_STEPS = 8;

// The direction clockwise by angle from start (y upwards).
Vector2 Rotated(Vector2 start, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {start.x * c + start.y * s, -start.x * s + start.y * c};
}

// Where the ray from the centre along direction leaves the unit square.
Vector2 OnRim(Vector2 direction) {
    // Dividing by the larger component puts the point on a side: (0.5, 1) lands at (0.75, 1). The
    // direction must not be zero.
    const float extent = std::max(std::fabs(direction.x), std::fabs(direction.y));
    return {0.5f + 0.5f * direction.x / extent, 0.5f + 0.5f * direction.y / extent};
}

// The clockwise angle from start to direction, 0..TURN.
float ClockwiseAngle(Vector2 start, Vector2 direction) {
    const float cross = start.x * direction.y - start.y * direction.x;
    const float dot = start.x * direction.x + start.y * direction.y;
    // atan2 counts counter-clockwise, hence the minus sign. From the bottom, the lower left corner
    // comes out at 45 degrees.
    float angle = -std::atan2(cross, dot);
    if (angle < 0) angle += TURN;
    return angle;
}

}  // namespace

std::vector<Vector2> RadialFillFan(float fillAmount, int origin) {
    // Written this way round, the test also turns away an amount that is not a number.
    if (!(fillAmount > 0)) return {};
    const float sweep = std::min(fillAmount, 1.0f) * TURN;
    static constexpr std::array<Vector2, 4> STARTS = {Vector2{0, -1}, Vector2{1, 0}, Vector2{0, 1}, Vector2{-1, 0}};
    const Vector2 start = STARTS[static_cast<std::size_t>(std::clamp(origin, 0, 3))];

    std::array<std::pair<float, Vector2>, 4> corners;
    const std::array<Vector2, 4> points = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    for (std::size_t i = 0; i < 4; ++i)
        corners[i] = {ClockwiseAngle(start, points[i] - Vector2{0.5f, 0.5f}), points[i]};
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vector2> fan{{0.5f, 0.5f}, OnRim(start)};
    // Half a turn from the bottom keeps the corners at 45 and 135 degrees, giving centre, (0.5,
    // 0), (0, 0), (0, 1) and finally (0.5, 1).
    for (const auto& [angle, point] : corners)
        if (angle < sweep) fan.push_back(point);
    fan.push_back(OnRim(Rotated(start, sweep)));
    return fan;
}

std::vector<Vector2> RoundedFan(float rx, float ry) {
    // Beyond 0.5 opposite corners would cross; at 0.5 for both radii the outline is an ellipse.
    rx = std::clamp(std::isfinite(rx) ? rx : 0.0f, 0.0f, 0.5f);
    ry = std::clamp(std::isfinite(ry) ? ry : 0.0f, 0.0f, 0.5f);
    std::vector<Vector2> fan{{0.5f, 0.5f}};
    // Corner centres, counter-clockwise from the bottom right, each with its quarter turn.
    const std::array<Vector2, 4> centres = {Vector2{1 - rx, ry}, Vector2{1 - rx, 1 - ry}, Vector2{rx, 1 - ry},
                                            Vector2{rx, ry}};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const float start = (static_cast<float>(corner) - 1) * TURN / 4;
        // Both ends of the quarter turn are included, so the straight sides appear between one
        // corner's last point and the next one's first.
        for (int k = 0; k <= CORNER_STEPS; ++k) {
            const float angle = start + static_cast<float>(k) / CORNER_STEPS * TURN / 4;
            fan.push_back({centres[corner].x + rx * std::cos(angle), centres[corner].y + ry * std::sin(angle)});
        }
    }
    // Closes the rim, as a fan only joins successive points.
    fan.push_back(fan[1]);
    return fan;
}

}  // namespace engine
