/*
 * Turns colours into WCAG brightness and contrast figures; alpha plays no part, and channels
 * outside 0..1 are clamped first.
 */
#include "engine/render/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int LARGE_TEXT_PIXELS = 24;

float Linear(float channel) {
    channel = std::clamp(channel, 0.0f, 1.0f);
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float RequiredContrast(int pixelSize) { return pixelSize >= LARGE_TEXT_PIXELS ? 3.0f : 4.5f; }

}  // namespace engine
