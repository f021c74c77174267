#pragma once

#include <cstdint>
#include <string>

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

}  // namespace devserver
