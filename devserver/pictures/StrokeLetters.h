#pragma once

#include <string>
#include <string_view>

namespace devserver {

// Block capitals and digits drawn as strokes, for titles in generated SVG pictures (SDL2_image
// draws no SVG text). Letters are 4 units wide and 6 tall, 5.5 apart; lower case reads as upper,
// anything else as a gap.
std::string LetterStrokes(std::string_view text);
// The width of the text in those units.
float LetterWidth(std::string_view text);

// An SVG path of the text, centred on (cx, cy), each letter height pixels tall, in colour.
std::string TextPathSvg(std::string_view text, float cx, float cy, float height, const std::string& colour);

}  // namespace devserver
