#pragma once

#include <cctype>
#include <string>

namespace game {

// ASCII upper case, as names and prompts are shown in battle.
inline std::string UpperCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace game
