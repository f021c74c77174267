#pragma once

#include <cctype>
#include <string>

namespace game {

// The text in capitals, byte by byte (ASCII letters only).
inline std::string ToUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace game
