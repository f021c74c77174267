/*
 * Rasterises SVG text to RGBA pixels and fills colour placeholders into such text beforehand.
 * RasteriseSvgSurface does the checking, loading and format conversion; RasteriseSvg calls it and
 * repacks the surface into a Texture. FillColourSlots is a separate text step, to be run before
 * rasterising when the art has slots.
 */
#include "engine/render/SvgRaster.h"

#include "engine/render/SdlHandles.h"
#include "engine/render/SvgSurface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

std::string Hex(const Color& c) {
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Exactly room for the hash, six digits and the terminator; the clamp in channel keeps each
    // channel to two digits. The colour (1, 0.5, 0) gives #ff8000.
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return out;
}

// The value of an attribute of the tag (quoted either way); empty when it is absent.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Needing white space before the name keeps a search for width from stopping at
        // stroke-width.
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        std::size_t p = at + name.size();
        // The equals sign and the quote must follow the name directly; the size test comes first
        // so that neither read passes the end of the tag.
        if (!wordStart || p + 1 >= tag.size() || tag[p] != '=' || (tag[p + 1] != '"' && tag[p + 1] != '\'')) continue;
        const char quote = tag[p + 1];
        const std::size_t end = tag.find(quote, p + 2);
        if (end == std::string_view::npos) return {};
        return tag.substr(p + 2, end - p - 2);
    }
    return {};
}

// Whether the text's root element gives the picture a size: a viewBox, or a width and a height.
// SDL2_image loses the parsed picture of one without (it comes out zero-sized), so such text is
// refused before it gets there.
bool DeclaresSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = svg.substr(open, close - open);
    // Copied into a string because sscanf and strtof need a terminated text, which a view does not
    // promise.
    const std::string box(Attribute(tag, "viewBox"));
    float x = 0, y = 0, w = 0, h = 0;
    if (!box.empty() && std::sscanf(box.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) == 4 && w > 0 && h > 0)
        return true;
    const std::string width(Attribute(tag, "width")), height(Attribute(tag, "height"));
    // strtof reads the leading number and ignores what follows, so 24px counts as 24. A missing
    // attribute reads as 0 and is refused.
    return std::strtof(width.c_str(), nullptr) > 0 && std::strtof(height.c_str(), nullptr) > 0;
}

}  // namespace

namespace detail {

SurfacePtr RasteriseSvgSurface(std::string_view svg, int maxWidth, int maxHeight) {
    if (svg.empty() || maxWidth < 1 || maxHeight < 1 || maxWidth > MAX_SVG_SIDE || maxHeight > MAX_SVG_SIDE)
        return nullptr;
    if (!DeclaresSize(svg)) return nullptr;
    // The stream reads svg's memory in place, so the text must outlive it; it is closed below
    // because the loader does not close it.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return nullptr;
    SurfacePtr loaded(IMG_LoadSizedSVG_RW(source, maxWidth, maxHeight));
    SDL_RWclose(source);
    if (!loaded || loaded->w < 1 || loaded->h < 1) return nullptr;
    // RGBA32 means the bytes lie as red, green, blue, alpha on any byte order, which RasteriseSvg
    // relies on when it copies them raw.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace detail

std::optional<Texture> RasteriseSvg(std::string_view svg, int maxWidth, int maxHeight) {
    const detail::SurfacePtr surface = detail::RasteriseSvgSurface(svg, maxWidth, maxHeight);
    if (!surface) return std::nullopt;
    Texture texture;
    texture.width = surface->w;
    texture.height = surface->h;
    texture.pixels.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    // Copied row by row because the surface's pitch may exceed width * 4, while the texture's rows
    // are packed without gaps.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(texture.pixels.data() + static_cast<std::size_t>(y) * surface->w * 4, rows + y * surface->pitch,
                    static_cast<std::size_t>(surface->w) * 4);
    return texture;
}

// Replaces each {{N}} with colours[N] as a hex colour: with red as the first colour, {{0}} becomes
// #ff0000. A slot that is not a number, or is past the end of colours, is copied through
// unchanged.
std::string FillColourSlots(std::string_view svg, const std::vector<Color>& colours) {
    std::string out;
    out.reserve(svg.size());
    std::size_t i = 0;
    while (i < svg.size()) {
        const std::size_t open = svg.find("{{", i);
        if (open == std::string_view::npos) break;
        const std::size_t close = svg.find("}}", open + 2);
        if (close == std::string_view::npos) break;
        const std::string_view inside = svg.substr(open + 2, close - open - 2);
        std::size_t slot = 0;
        // At most three digits, so slot cannot pass 999 or overflow.
        bool number = !inside.empty() && inside.size() <= 3;
        for (char ch : inside) {
            number = number && ch >= '0' && ch <= '9';
            if (number) slot = slot * 10 + static_cast<std::size_t>(ch - '0');
        }
        out.append(svg.substr(i, open - i));
        if (number && slot < colours.size()) out += Hex(colours[slot]);
        else out.append(svg.substr(open, close + 2 - open));
        i = close + 2;
    }
    // Takes the text after the last slot, including an opening {{ that is never closed.
    out.append(svg.substr(i));
    return out;
}

}  // namespace engine
