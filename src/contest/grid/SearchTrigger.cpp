/*
 * Decides when typed text starts a search; callers trim first, as For counts the characters it is
 * given.
 */
#include "src/contest/grid/SearchTrigger.h"

#include <cctype>

namespace game {

std::string SearchTrigger::Trimmed(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    // For all-blank text start equals the size, substr gives an empty string, and For answers Now.
    return text.substr(start);
}

SearchTrigger::When SearchTrigger::For(const std::string& trimmed) {
    const std::size_t length = trimmed.size();
    if (length == 0 || length == 3) return When::Now;
    return length >= 4 ? When::Later : When::Never;
}

}  // namespace game
