#pragma once

#include "engine/formats/HtmlColour.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/TextContrast.h"
#include "engine/render/TextFit.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class World;

// Draws a world's canvases into a frame in memory, the same way the window does, and saves
// it as PNG. Uses SDL's software renderer: it needs no display and no SDL_Init.
class OffscreenRenderer {
public:
    struct Result {
        std::unique_ptr<OffscreenRenderer> renderer;  // null on failure
        std::string error;
    };
    // A frame of width x height pixels (each 1..16384).
    static Result Create(int width, int height, const RenderOptions& options = {});
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    int width() const;
    int height() const;
    // Why texts are not drawn (no font); empty when they are.
    const std::string& fontError() const;

    void Render(World& world);
    // As Render, unless the frame would look as the last one drawn does; true when it drew.
    bool RenderIfChanged(World& world);
    // Draws again only what differs from the last frame this way (all after Render); true when it drew.
    bool RenderChanged(World& world);
    // The last frame's pixels (ARGB8888), for whoever shows them.
    SDL_Surface* frame() const;
    // Writes the last frame; false with the reason in error.
    bool SavePng(const std::string& path, std::string& error) const;
    // Draws the frame without its texts and measures each visible text's contrast with what
    // lies beneath it. Leaves that frame (texts missing) as the last one.
    std::vector<TextContrast> MeasureTextContrast(World& world);
    // Lays out each visible text's lines in full, as it is drawn, beside its rectangle. Leaves the
    // frame as MeasureTextContrast does.
    std::vector<TextFit> MeasureTextFit(World& world);
    // How many times vector art has been rasterised so far (once per art, size and colours).
    std::size_t artRasterised() const;
    // A pixel of the last frame, the row counted from the top as in the PNG; clear outside.
    Rgba32 PixelAt(int x, int y) const;

private:
    struct Impl;
    explicit OffscreenRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
