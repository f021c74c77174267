/*
 * Rescales the number in each well-formed size tag in one pass from left to right and copies
 * everything else through.
 */
#include "src/home/middle/HomeMiddleSectionText.h"

#include <cctype>
#include <cmath>

namespace game {

std::string FitRichTextSizes(const std::string& text, float factor) {
    static const std::string OPEN = "<size=";
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t tag = text.find(OPEN, at);
        if (tag == std::string::npos) break;
        std::size_t end = tag + OPEN.size();
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // Six digits at most keep std::stol in range; an empty, longer or unclosed number is
        // copied unchanged.
        const bool number = end > tag + OPEN.size() && end - (tag + OPEN.size()) <= 6 && end < text.size() && text[end] == '>';
        out.append(text, at, tag + OPEN.size() - at);
        if (number) {
            const long size = std::stol(text.substr(tag + OPEN.size(), end - tag - OPEN.size()));
            out += std::to_string(std::lround(static_cast<double>(size) * factor));
        } else {
            out.append(text, tag + OPEN.size(), end - tag - OPEN.size());
        }
        // The closing '>' goes out with the next copy, so "<size=170>" at factor 0.5 becomes
        // "<size=85>".
        at = end;
    }
    out.append(text, at, std::string::npos);
    return out;
}

}  // namespace game
