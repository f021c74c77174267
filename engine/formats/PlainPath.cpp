/*
 * Checks a path part by part on its text alone, stopping at the first bad part.
 */
#include "engine/formats/PlainPath.h"

namespace engine {

bool IsPlainRelativePath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('/', start);
        const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        // Empty parts come from a leading, trailing or doubled slash: "/a", "a/", "a//b".
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace engine
