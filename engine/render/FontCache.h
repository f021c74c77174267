#pragma once

#include "engine/render/RichText.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TextLayout.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

// The UI's font faces at each size, style and outline in use, opened with SDL_ttf; answers the
// layout's measurements. Face 0 is the default; a face that is not installed falls back to it.
// Bold and italic are drawn by SDL_ttf's synthetic styles.
class FontCache : public GlyphMetrics {
public:
    FontCache() = default;
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Starts SDL_ttf and checks the default face's file opens; false with error() saying why.
    bool Open(const std::string& path);
    bool isOpen() const { return _open; }
    const std::string& error() const { return _error; }
    // The number of a face (see Text::font); the default's (0) when it is not installed, and -1
    // when neither it nor the default can draw.
    int FaceIndex(const std::string& face);
    // The font for the style with an outline of that many pixels; null when it does not open.
    TTF_Font* Get(const TextStyle& style, int outline = 0);

    int Width(std::string_view utf8, const TextStyle& style) override;
    int Ascent(const TextStyle& style) override;
    int LineHeight(const TextStyle& style) override;

private:
    bool StartTtf();

    std::vector<std::string> _paths;  // by face number; empty while the default is not open
    std::unordered_map<std::string, int> _faces;
    std::string _error;
    bool _ttfStarted = false;
    bool _open = false;
    std::unordered_map<std::uint64_t, FontPtr> _fonts;  // by face, size, style and outline
};

}  // namespace engine::detail
