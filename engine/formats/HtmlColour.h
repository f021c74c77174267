#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Rgba32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Rgba32&) const = default;
};

// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; alpha 255 when
// not given) or one of the colour names the system's texts use (any case). Anything else,
// including surrounding blanks, gives nothing.
std::optional<Rgba32> ParseHtmlColour(std::string_view text);

}  // namespace engine
