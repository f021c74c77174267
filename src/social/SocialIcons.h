#pragma once

// Icon glyphs of the social screens (Material Icons, FontRole::Icon), as UTF-8 texts.
namespace game::icon {

inline constexpr const char* Flag = "\xee\x85\x93";  // flag

}  // namespace game::icon
