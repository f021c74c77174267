#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// The largest width or height EncodeSolidPng makes.
constexpr int MAX_PNG_SIDE = 4096;

// A PNG (8-bit RGB) of one colour; empty when a side is outside 1..MAX_PNG_SIDE.
std::string EncodeSolidPng(int width, int height, Rgb colour);

// A PNG (8-bit RGBA) of the pixels, 4 bytes each, rows from the top; empty when a side is
// outside 1..MAX_PNG_SIDE or the pixels do not fill it.
std::string EncodeRgbaPng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace devserver
