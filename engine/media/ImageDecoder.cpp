/*
 * Turns PNG or JPEG bytes in memory into an RGBA texture or an error text. DecodeImage checks the
 * header first, runs the one matching SDL_image loader, compares the decoded size with the header
 * and copies the pixels out. DecodeSprite wraps that texture, and the string_view overloads pass
 * the same memory on as bytes.
 */
#include "engine/media/ImageDecoder.h"

#include "engine/media/ImageHeader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <climits>
#include <cstring>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

TextureResult Fail(std::string error) { return {nullptr, std::move(error)}; }

// The loaders initialise their codec on each call; doing it once first keeps that harmless
// when several threads decode at once.
void InitCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Only the loader for the format the header names runs, so no other codec ever sees the bytes.
SurfacePtr Load(std::span<const std::uint8_t> bytes, ImageFormat format) {
    // Wraps the bytes without copying them, so they must stay alive until the source is closed.
    // The cast to int relies on DecodeImage having refused anything above INT_MAX.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    SurfacePtr surface(format == ImageFormat::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
    // The loaders leave the source open, so it is closed here whether or not decoding worked.
    SDL_RWclose(source);
    return surface;
}

// Copies the pixels out as R, G, B, A bytes whatever layout the loader produced.
std::shared_ptr<Texture> ToTexture(SurfacePtr surface, std::string name) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted surface is made before reset frees the old one, so the argument stays
        // valid during the call. A failed conversion leaves surface null.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->width = surface->w;
    texture->height = surface->h;
    texture->name = std::move(name);
    // Texture rows are packed, while the surface's pitch may add padding after each row, hence the
    // copy row by row. An image 10 pixels wide has rows of 40 bytes; the largest accepted one,
    // 8192 by 8192, takes 268435456 bytes in all.
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
    texture->pixels.resize(row * static_cast<std::size_t>(surface->h));
    // SDL wants some surfaces locked before their pixels are read; for the others this call does
    // no work.
    if (SDL_LockSurface(surface.get()) != 0) return nullptr;
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(texture->pixels.data() + row * static_cast<std::size_t>(y), from + static_cast<std::ptrdiff_t>(y) * surface->pitch, row);
    SDL_UnlockSurface(surface.get());
    return texture;
}

}  // namespace

TextureResult DecodeImage(std::span<const std::uint8_t> bytes, std::string name) {
    const ImageHeader header = ReadImageHeader(bytes);
    if (header.format == ImageFormat::Unknown) return Fail("not a PNG or JPEG image");
    if (header.width == 0 || header.height == 0) return Fail("image header is damaged or cut short");
    // Each side is checked by itself, before a codec runs: 8192x8192 passes, 8193x1 does not.
    if (header.width > MAX_IMAGE_SIDE || header.height > MAX_IMAGE_SIDE)
        return Fail(fmt::format("image is {}x{}, over the {} pixel limit", header.width, header.height, MAX_IMAGE_SIDE));
    if (header.truncated) return Fail("image data is cut short");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail("image file is too large");

    InitCodecs();
    SurfacePtr surface = Load(bytes, header.format);
    if (!surface) return Fail(fmt::format("cannot decode image: {}", SDL_GetError()));
    // The decoder works from the header we checked; a different size means it read another one.
    if (static_cast<std::uint32_t>(surface->w) != header.width || static_cast<std::uint32_t>(surface->h) != header.height)
        return Fail("decoded image size differs from its header");
    auto texture = ToTexture(std::move(surface), std::move(name));
    if (!texture) return Fail(fmt::format("cannot convert image: {}", SDL_GetError()));
    return {std::move(texture), {}};
}

TextureResult DecodeImage(std::string_view bytes, std::string name) {
    return DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), std::move(name));
}

SpriteResult DecodeSprite(std::span<const std::uint8_t> bytes, Vector2 pivot, std::string name) {
    // The name is copied here because the sprite needs it again below.
    TextureResult decoded = DecodeImage(bytes, name);
    if (!decoded) return {std::nullopt, std::move(decoded.error)};
    return {WholeSprite(std::move(decoded.texture), pivot, std::move(name)), {}};
}

SpriteResult DecodeSprite(std::string_view bytes, Vector2 pivot, std::string name) {
    return DecodeSprite(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), pivot,
                        std::move(name));
}

}  // namespace engine
