#pragma once

#include "engine/render/FontCache.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TextLayout.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine::detail {

// What a label's pixels depend on.
struct LabelKey {
    std::string text;
    bool richText = true;
    TextStyle style;
    TextLayoutOptions layout;
    int outline = 0;  // pixels around each glyph, in outlineColor
    Color outlineColor = Color::Black();
};

// Labels drawn once into textures and reused while their text, style and box stay the same,
// so a frame of unchanged labels costs one copy each.
class TextCache {
public:
    struct Label {
        SDL_Texture* texture = nullptr;  // null when there is nothing to draw
        int width = 0;                   // the outline included: it reaches outline pixels past the text's box
        int height = 0;
    };

    TextCache(SDL_Renderer* renderer, FontCache& fonts) : _renderer(renderer), _fonts(fonts) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Valid until the next EndFrame.
    Label Get(const LabelKey& key);
    // Drops the labels not drawn for a while.
    void EndFrame();

private:
    struct Entry {
        SdlTexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    // What the label's pixels depend on, as bytes, into out.
    static void KeyString(const LabelKey& key, std::string& out);
    Entry Draw(const LabelKey& key);
    void DrawPiece(const PlacedText& piece, int outline, Color color, SDL_Surface& canvas, int x, int y);

    SDL_Renderer* _renderer;
    FontCache& _fonts;
    std::unordered_map<std::string, Entry> _entries;
    std::uint64_t _frame = 0;
    std::string _key;  // reused from label to label
};

}  // namespace engine::detail
