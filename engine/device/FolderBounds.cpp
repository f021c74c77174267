/*
 * Decides whether one path lies outside, at or below another, and deletes a folder only when it
 * lies below. Both paths are made absolute and their links resolved before they are compared, and
 * a path that cannot be resolved counts as outside, so doubt leads to refusal.
 */
#include "engine/device/FolderBounds.h"

#include <algorithm>

namespace engine {

namespace {

enum class Placement { Outside, Same, Inside };

Placement PlacementOf(const std::filesystem::path& path, const std::filesystem::path& root) {
    if (path.empty() || root.empty()) return Placement::Outside;
    std::error_code ec;
    const auto inner = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) return Placement::Outside;
    const auto outer = std::filesystem::weakly_canonical(std::filesystem::absolute(root, ec), ec);
    if (ec) return Placement::Outside;
    // Compared part by part, so "/data2" is not taken for a place inside "/data".
    auto innerPart = inner.begin();
    // With root "/data", the path "/data/a/../b" resolves to "/data/b": "/" and "data" match and
    // "b" is left over, so it is Inside.
    for (const auto& part : outer) {
        if (part.empty()) continue;  // the trailing "" of a folder written with a final "/"
        if (innerPart == inner.end() || *innerPart != part) return Placement::Outside;
        ++innerPart;
    }
    // Leftover parts that are all empty come from a final "/" and do not make the path deeper.
    const bool deeper =
        std::any_of(innerPart, inner.end(), [](const std::filesystem::path& part) { return !part.empty(); });
    return deeper ? Placement::Inside : Placement::Same;
}

}  // namespace

bool IsStrictlyInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    return PlacementOf(path, root) == Placement::Inside;
}

bool IsInsideOrSame(const std::filesystem::path& path, const std::filesystem::path& root) {
    return PlacementOf(path, root) != Placement::Outside;
}

bool RemoveInside(const std::filesystem::path& folder, const std::filesystem::path& root) {
    if (!IsStrictlyInside(folder, root)) return false;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    // A folder that does not exist gives no error and counts as removed; after a failure part of
    // the content may already be gone.
    return !ec;
}

}  // namespace engine
