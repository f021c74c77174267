#include "engine/render/FontCache.h"

#include <algorithm>

namespace engine::detail {

namespace {

// Distinct sizes and styles kept open at once; past it the cache starts over.
constexpr std::size_t MAX_OPEN_FONTS = 64;
constexpr int PROBE_SIZE = 30;

int KeyOf(const TextStyle& style) {
    return std::clamp(style.size, 1, MAX_FONT_SIZE) * 4 + (style.bold ? 1 : 0) + (style.italic ? 2 : 0);
}

}  // namespace

FontCache::~FontCache() {
    _fonts.clear();
    if (_ttfStarted) TTF_Quit();
}

bool FontCache::Open(const std::string& path) {
    _fonts.clear();
    _open = false;
    _path = path;
    if (!_ttfStarted) {
        if (TTF_Init() != 0) {
            _error = std::string("SDL_ttf did not start: ") + TTF_GetError();
            return false;
        }
        _ttfStarted = true;
    }
    FontPtr probe(TTF_OpenFont(_path.c_str(), PROBE_SIZE));
    if (!probe) {
        _error = "cannot open the font " + _path + ": " + TTF_GetError();
        return false;
    }
    _fonts.emplace(KeyOf({Color{}, PROBE_SIZE}), std::move(probe));
    _open = true;
    _error.clear();
    return true;
}

TTF_Font* FontCache::Get(const TextStyle& style) {
    if (!_open) return nullptr;
    const int key = KeyOf(style);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second.get();
    if (_fonts.size() >= MAX_OPEN_FONTS) _fonts.clear();
    FontPtr font(TTF_OpenFont(_path.c_str(), std::clamp(style.size, 1, MAX_FONT_SIZE)));
    if (!font) return nullptr;
    TTF_SetFontStyle(font.get(), (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    return _fonts.emplace(key, std::move(font)).first->second.get();
}

int FontCache::Width(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = Get(style);
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) return 0;
    return w;
}

int FontCache::Ascent(const TextStyle& style) {
    TTF_Font* font = Get(style);
    return font ? TTF_FontAscent(font) : 0;
}

int FontCache::LineHeight(const TextStyle& style) {
    TTF_Font* font = Get(style);
    return font ? TTF_FontLineSkip(font) : 0;
}

}  // namespace engine::detail
