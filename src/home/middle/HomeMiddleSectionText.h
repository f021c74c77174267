#pragma once

#include <string>

namespace game {

// The reward tiles' texts carry size tags written for a larger tile ("<size=200>"); a tile
// draws them with every size tag's number times factor, the words and lines unchanged.
std::string FitRichTextSizes(const std::string& text, float factor);

}  // namespace game
