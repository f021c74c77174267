#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <functional>
#include <string>

namespace game {

// A pair of ints; tables use it as an inclusive index range (x first, y last).
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int x_, int y_) : x(x_), y(y_) {}

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Point&) const = default;
    engine::Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    explicit operator engine::Vector2() const { return ToVector2(); }
    // "(x,y)".
    std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
};

}  // namespace game

template <>
struct std::hash<game::Point> {
    std::size_t operator()(const game::Point& p) const noexcept { return static_cast<std::size_t>(p.x ^ p.y); }
};
