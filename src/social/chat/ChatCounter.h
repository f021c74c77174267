#pragma once

#include <string>

namespace game {

// The chat screen's counter: characters (code points, as the input field counts them) left of the
// 500 a message may hold, in decimal terms; negative when the text holds more.
int ChatCharactersLeft(const std::string& text);

}  // namespace game
