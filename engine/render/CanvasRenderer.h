#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class RawImage;
class Text;
class World;
}  // namespace engine

namespace engine::detail {

// Draws the canvases of a world with an SDL renderer whose output is canvasSize pixels
// (a window's renderer scales them to the window). Textures and labels are cached across frames.
class CanvasRenderer {
public:
    CanvasRenderer(SDL_Renderer* renderer, Vector2 canvasSize, const RenderOptions& options);
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Finds and opens the font; without it texts are not drawn and fontError() says why.
    bool OpenFont();
    const std::string& fontError() const { return _fontError; }

    // Clears the frame and draws every visible graphic, back to front.
    void Draw(World& world);

private:
    void DrawImage(const Image& image, const DrawItem& item);
    void DrawRawImage(const RawImage& image, const DrawItem& item);
    void DrawText(const Text& text, const DrawItem& item);
    // src in texture pixels with y upwards, as sprites give it.
    void DrawQuad(SDL_Texture* texture, int textureHeight, Rect src, const Rect& dst, Color color, float alpha);
    void DrawRadial(SDL_Texture* texture, Vector2 textureSize, Rect src, const Rect& dst, Color color, float alpha,
                    float amount, int origin);
    // False when nothing inside the clip can show.
    bool SetClip(const std::optional<Rect>& clip);
    SDL_Rect ToPixels(const Rect& screen) const;

    SDL_Renderer* _renderer;
    Vector2 _size;
    RenderOptions _options;
    FontCache _fonts;
    TextureCache _textures;
    TextCache _texts;
    std::optional<SDL_Rect> _clip;
    std::string _fontError;
};

}  // namespace engine::detail
