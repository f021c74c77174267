#pragma once

#include <filesystem>

namespace engine {

// True when path lies strictly below root, never root itself, comparing both with their links
// resolved as far as they exist: neither ".." parts nor a link can lead out.
bool IsStrictlyInside(const std::filesystem::path& path, const std::filesystem::path& root);
// As IsStrictlyInside, or root itself.
bool IsInsideOrSame(const std::filesystem::path& path, const std::filesystem::path& root);

// Removes folder with its content only when it lies strictly below root; otherwise touches
// nothing and returns false.
bool RemoveInside(const std::filesystem::path& folder, const std::filesystem::path& root);

}  // namespace engine
