/*
 * Draws an invented town as an SVG street map. StaticMapSvg turns centre, zoom and scale into
 * ground metres per pixel, finds the 160 metre grid cells the picture touches, has Block fill each
 * one and then lays the streets over their edges. What stands on a cell follows from its grid
 * numbers alone, through BlockHash, so nothing is kept between calls and a cell gets the same
 * contents in each picture that shows it.
 */
#include "devserver/pictures/MapArt.h"

#include "devserver/pictures/SvgFormat.h"

#include <algorithm>
#include <cmath>

namespace devserver {

namespace {

constexpr double BLOCK_METRES = 160;   // street to street
constexpr double STREET_METRES = 14;
constexpr int AVENUE_EVERY = 5;         // every fifth street is an avenue
constexpr double PI = 3.14159265358979323846;

void Append(std::string& svg, const char* pattern, auto... values) { svg += Format(pattern, values...); }

// Mixes two numbers into one repeatable value. The shifts fold high bits into the low ones, on
// which Block's small remainders depend; changing a constant redraws the whole town.
unsigned BlockHash(long long i, long long j) {
    auto h = static_cast<unsigned long long>(i * 73856093LL) ^ static_cast<unsigned long long>(j * 19349663LL);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<unsigned>(h);
}

// Draws what stands on block (i, j), whose top-left corner is at (x, y), a side s pixels wide.
void Block(std::string& svg, long long i, long long j, double x, double y, double s) {
    const unsigned h = BlockHash(i, j);
    // The order of the tests matters: a value divisible by both 29 and 5, such as 145, becomes a
    // stadium, not a park.
    if (h % 29 == 0) {  // a stadium: the bowl, the stands and the field with its lines
        Append(svg, "<rect x='%.1f' y='%.1f' width='%.1f' height='%.1f' fill='#cfd4dc'/>", x, y, s, s);
        Append(svg, "<ellipse cx='%.1f' cy='%.1f' rx='%.1f' ry='%.1f' fill='#8a93a6' stroke='#5b6478' stroke-width='%.1f'/>",
               x + s / 2, y + s / 2, s * 0.46, s * 0.36, s * 0.03);
        Append(svg, "<rect x='%.1f' y='%.1f' width='%.1f' height='%.1f' fill='#3f9b45'/>", x + s * 0.24, y + s * 0.34, s * 0.52,
               s * 0.32);
        for (int line = 1; line < 6; ++line)
            Append(svg, "<path d='M%.1f %.1fV%.1f' stroke='#ffffff' stroke-width='%.1f'/>", x + s * (0.24 + 0.52 * line / 6.0),
                   y + s * 0.34, y + s * 0.66, s * 0.008);
        return;
    }
    if (h % 5 == 0) {  // a park: lawn, a path and trees
        Append(svg, "<rect x='%.1f' y='%.1f' width='%.1f' height='%.1f' rx='%.1f' fill='#a8d99a'/>", x, y, s, s, s * 0.05);
        Append(svg, "<path d='M%.1f %.1fL%.1f %.1f' stroke='#f2e6c9' stroke-width='%.1f'/>", x, y + s, x + s, y, s * 0.04);
        for (int t = 0; t < 6; ++t) {
            // Two parts of one hash place a tree: r = 12345 gives 33 across and 123 % 76 = 47
            // down, so 0.45 s and 0.59 s. Centres stay within 0.12 to 0.87 s, which keeps the 0.07
            // s radius inside the block.
            const unsigned r = BlockHash(static_cast<long long>(h), t);
            Append(svg, "<circle cx='%.1f' cy='%.1f' r='%.1f' fill='#5fae55'/>", x + s * (0.12 + (r % 76) / 100.0),
                   y + s * (0.12 + (r / 100 % 76) / 100.0), s * 0.07);
        }
        if (h % 3 == 0)
            Append(svg, "<ellipse cx='%.1f' cy='%.1f' rx='%.1f' ry='%.1f' fill='#8cc4ee'/>", x + s * 0.62, y + s * 0.35, s * 0.16,
                   s * 0.1);
        return;
    }
    // Houses: a two-by-two or three-by-three grid of roofs.
    const int n = 2 + static_cast<int>(h % 2);
    // n roofs and n + 1 gaps fill the side exactly: for n = 2 a roof is (1 - 0.18) / 2 = 0.41 s
    // wide.
    const double gap = s * 0.06, side = (s - gap * (n + 1)) / n;
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            // At 222 to 241, each channel still fits two hex digits after 14 is taken off.
            const unsigned shade = 222 + BlockHash(static_cast<long long>(h) + a, b) % 20;
            Append(svg, "<rect x='%.1f' y='%.1f' width='%.1f' height='%.1f' fill='#%02x%02x%02x'/>", x + gap + a * (side + gap),
                   y + gap + b * (side + gap), side, side, shade, shade - 6, shade - 14);
        }
}

}  // namespace

std::string StaticMapSvg(double lat, double lng, int zoom, int scale, int side) {
    zoom = std::clamp(zoom, 1, 21);
    scale = std::clamp(scale, 1, 4);
    // Keeps the cosine above zero, since mpp is a divisor below.
    lat = std::clamp(lat, -85.0, 85.0);
    // Ground metres per picture pixel, as web maps have it at this zoom and latitude.
    const double mpp = 156543.03392 * std::cos(lat * PI / 180) / std::pow(2.0, zoom) / scale;
    const double east = lng * 111320 * std::cos(lat * PI / 180), north = lat * 110574;
    // At zoom 15 and scale 1 on the equator mpp is about 4.78, so 640 pixels span some 3057
    // metres, or 19 blocks.
    const double half = side * mpp / 2;
    const double left = east - half, top = north + half;
    const auto px = [&](double metresEast) { return (metresEast - left) / mpp; };
    const auto py = [&](double metresNorth) { return (top - metresNorth) / mpp; };

    std::string svg;
    Append(svg, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %d %d'><rect width='%d' height='%d' fill='#e9e5dc'/>",
           side, side, side, side);
    // Rounding outwards includes the cells that the picture's edges cut through.
    const auto i0 = static_cast<long long>(std::floor(left / BLOCK_METRES)), i1 = static_cast<long long>(std::ceil((left + 2 * half) / BLOCK_METRES));
    const auto j0 = static_cast<long long>(std::floor((top - 2 * half) / BLOCK_METRES)), j1 = static_cast<long long>(std::ceil(top / BLOCK_METRES));
    const double block = (BLOCK_METRES - STREET_METRES) / mpp;
    for (long long i = i0; i <= i1; ++i)
        for (long long j = j0; j <= j1; ++j)
            Block(svg, i, j, px(i * BLOCK_METRES + STREET_METRES / 2), py((j + 1) * BLOCK_METRES - STREET_METRES / 2), block);
    // Streets between the blocks; avenues wider and yellow.
    for (long long i = i0; i <= i1; ++i) {
        // The remainder is 0 for negative multiples too, so avenues continue across zero. An
        // avenue is 22.4 metres wide and overlaps the blocks, which leave only 14, so streets must
        // be drawn after them.
        const bool avenue = i % AVENUE_EVERY == 0;
        Append(svg, "<path d='M%.1f 0V%d' stroke='%s' stroke-width='%.1f'/>", px(i * BLOCK_METRES), side,
               avenue ? "#f7d774" : "#ffffff", STREET_METRES * (avenue ? 1.6 : 1.0) / mpp);
    }
    for (long long j = j0; j <= j1; ++j) {
        const bool avenue = j % AVENUE_EVERY == 0;
        Append(svg, "<path d='M0 %.1fH%d' stroke='%s' stroke-width='%.1f'/>", py(j * BLOCK_METRES), side,
               avenue ? "#f7d774" : "#ffffff", STREET_METRES * (avenue ? 1.6 : 1.0) / mpp);
    }
    return svg + "</svg>";
}

}  // namespace devserver
