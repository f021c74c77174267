#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The path of the UI's default font (DejaVu Sans) in the usual system font folders; none when
// it is not installed.
std::optional<std::string> FindDefaultFont();

// The file of a face: a family the app uses ("DejaVu Sans", "DejaVu Sans Bold", "Bebas Neue",
// "Roboto", "Roboto Medium", "Roboto Bold", "Roboto Condensed", "Material Icons",
// "Noto Color Emoji") looked up in the system font folders, or a font file's own path. None
// when it is not installed. Answers are remembered.
std::optional<std::string> FindFont(std::string_view face);

}  // namespace engine
