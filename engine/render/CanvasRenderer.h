#pragma once

#include "engine/render/DirtyRegion.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/PatchPainter.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/ShapeTextures.h"
#include "engine/render/SvgCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Image;
class RawImage;
class Text;
class World;
}  // namespace engine

namespace engine::detail {

// Where a label was drawn, and in what colours (for the contrast check).
struct DrawnLabel {
    const Text* text = nullptr;
    SDL_Rect box{};       // the label's pixels on the frame, rows from the top
    Color color;          // of the glyphs, the canvas groups' alpha included
    int pixelSize = 0;    // the font size drawn
    bool outlined = false;
    Color outlineColor;
    SDL_Rect rect{};      // the text's own rectangle on the frame, rows from the top
    int linesWidth = 0;   // all its laid-out lines, none left out for want of room
    int linesHeight = 0;
    bool wordSplit = false;
};

// Draws the canvases of a world with an SDL renderer whose output is canvasSize pixels
// (a window's renderer scales them to the window). Textures, art, shapes and labels are
// cached across frames.
class CanvasRenderer {
public:
    // directTarget: the software renderer's frame, when it draws into one (see PatchPainter).
    CanvasRenderer(SDL_Renderer* renderer, Vector2 canvasSize, const RenderOptions& options,
                   SDL_Surface* directTarget = nullptr);
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Finds and opens the default font; without it texts in the default face are not drawn
    // and fontError() says why.
    bool OpenFont();
    const std::string& fontError() const { return _fontError; }

    // Clears the frame and draws every visible graphic, back to front.
    void Draw(World& world);
    // As Draw, unless the frame would look as the last one drawn did; true when it drew.
    bool DrawIfChanged(World& world);
    // Draws again only the part of the frame that differs from the last one this drew (all of
    // it after another kind of draw); the box drawn, rows from the top, or none when nothing changed.
    // Pixel for pixel a full draw's frame where pictures are kept scaled (RenderOptions).
    std::optional<SDL_Rect> DrawChanged(World& world);
    // As Draw, leaving the texts out: what lies beneath them. Fills labels with where each would go.
    void DrawBeneathTexts(World& world, std::vector<DrawnLabel>& labels);
    // Art rasterisations so far.
    std::size_t artRasterised() const { return _art.rasterised(); }

private:
    // Where a text's label goes (y upwards) and what it shows.
    struct PlacedText {
        LabelKey key;
        TextCache::Label label;
        Rect placed;
        std::optional<std::size_t> caret;
    };
    // region: draws only there, over the background (the rest of the frame is kept).
    void DrawItems(const std::vector<DrawItem>& items, std::vector<DrawnLabel>* labels,
                   const std::optional<SDL_Rect>& region = std::nullopt);
    void ClearRegion(const SDL_Rect& region);
    // The pixels (rows from the top) the item may touch, clip included.
    SDL_Rect Footprint(const DrawItem& item);
    // None for a text that draws nothing.
    std::optional<PlacedText> PlaceText(const Text& text, const DrawItem& item, bool withCaret);
    // Clears the frame to the background, except the rows that an opaque fill will cover
    // from edge to edge anyway.
    void ClearBackground(const std::vector<DrawItem>& items);
    // The pixels (rows from the top) that DrawImage fills with one opaque colour and nothing
    // else, clip included; none for an image that draws anything else or lets anything show.
    std::optional<SDL_Rect> OpaqueFill(const Image& image, const DrawItem& item) const;
    void DrawImage(const Image& image, const DrawItem& item);
    void DrawRawImage(const RawImage& image, const DrawItem& item);
    void DrawText(const Text& text, const DrawItem& item, std::vector<DrawnLabel>* labels);
    void DrawShadow(const Image& image, const Rect& dst, const DrawItem& item);
    void DrawStroke(const Image& image, const Rect& dst, const DrawItem& item);
    // The image's picture (sprite or art) for the rectangle; false when it has one that cannot draw.
    bool PictureOf(const Image& image, const DrawItem& item, PatchSource& source);
    // False when nothing inside the clip can show.
    bool SetClip(const std::optional<Rect>& clip);

    SDL_Renderer* _renderer;
    Vector2 _size;
    RenderOptions _options;
    std::unique_ptr<ScaledCopies> _scaled;  // with keepScaledCopies; before the caches that register with it
    FontCache _fonts;
    TextureCache _textures;
    TextCache _texts;
    SvgCache _art;
    ShapeTextures _shapes;
    PatchPainter _patches;
    std::optional<SDL_Rect> _clip;
    std::optional<SDL_Rect> _region;  // of a partial draw, which every clip keeps to
    DirtyRegion _dirty;
    std::string _fontError;
    std::optional<std::uint64_t> _lastFrame;
    // Reused from frame to frame.
    std::vector<DrawItem> _items;
    std::vector<std::uint64_t> _signatures;
    std::vector<std::pair<int, int>> _coveredRows;
};

// A colour darkened (shade below 1) or lightened towards white (above 1).
Color Shaded(Color color, float shade);

}  // namespace engine::detail
