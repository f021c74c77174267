#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file at path with contents: written to a temporary file in the same folder,
// flushed to disk, then renamed over the old one, so readers see the old file or the new
// one and never a part. Creates the folder if needed. Returns why it failed, or nothing;
// on failure the old file is untouched and no temporary file is left.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view contents);

}  // namespace engine
