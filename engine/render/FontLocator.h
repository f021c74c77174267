#pragma once

#include <optional>
#include <string>

namespace engine {

// The path of the UI's font (DejaVu Sans) in the usual system font folders; none when it
// is not installed.
std::optional<std::string> FindDefaultFont();

}  // namespace engine
