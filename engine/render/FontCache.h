#pragma once

#include "engine/render/RichText.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TextLayout.h"

#include <string>
#include <unordered_map>

namespace engine::detail {

// The UI font at each size and style in use, opened from one file with SDL_ttf; answers the
// layout's measurements. Bold and italic are drawn by SDL_ttf's synthetic styles.
class FontCache : public GlyphMetrics {
public:
    FontCache() = default;
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Starts SDL_ttf and checks the file opens; false with error() saying why.
    bool Open(const std::string& path);
    bool isOpen() const { return _open; }
    const std::string& error() const { return _error; }
    // The font for the style; null when closed or when it does not open.
    TTF_Font* Get(const TextStyle& style);

    int Width(std::string_view utf8, const TextStyle& style) override;
    int Ascent(const TextStyle& style) override;
    int LineHeight(const TextStyle& style) override;

private:
    std::string _path;
    std::string _error;
    bool _ttfStarted = false;
    bool _open = false;
    std::unordered_map<int, FontPtr> _fonts;  // by size and style bits
};

}  // namespace engine::detail
