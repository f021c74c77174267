/*
 * Opens fonts on demand and keeps them under a packed key of face, size, outline and style. Open
 * sets up face 0, FaceIndex turns a face name into an index into the list of paths, and Get uses
 * that index to find or open the font that the measuring methods ask. A face that cannot be found
 * or opened resolves to face 0, or to -1 when the default is not open.
 */
#include "engine/render/FontCache.h"

#include "engine/render/FontLocator.h"

#include <algorithm>

namespace engine::detail {

namespace {

// Distinct fonts kept open at once; past it the cache starts over.
constexpr std::size_t MAX_OPEN_FONTS = 64;
constexpr int PROBE_SIZE = 30;
constexpr int MAX_OUTLINE = 32;

// Bits 0 and 1 hold bold and italic, then come the outline from bit 2, the size from bit 12 and
// the face from bit 32. Face 0 at size 30 with outline 2 in bold gives 30 * 4096 + 2 * 4 + 1 =
// 122889. Size and outline are clamped as in Get, so values out of range share the entry of the
// font really opened.
std::uint64_t KeyOf(const TextStyle& style, int outline) {
    return (static_cast<std::uint64_t>(std::max(0, style.face)) << 32) |
           (static_cast<std::uint64_t>(std::clamp(style.size, 1, MAX_FONT_SIZE)) << 12) |
           (static_cast<std::uint64_t>(std::clamp(outline, 0, MAX_OUTLINE)) << 2) | (style.bold ? 1 : 0) |
           (style.italic ? 2 : 0);
}

}  // namespace

FontCache::~FontCache() {
    // Fonts have to be closed while SDL_ttf is still running.
    _fonts.clear();
    if (_ttfStarted) TTF_Quit();
}

bool FontCache::StartTtf() {
    if (_ttfStarted) return true;
    if (TTF_Init() != 0) {
        _error = std::string("SDL_ttf did not start: ") + TTF_GetError();
        return false;
    }
    _ttfStarted = true;
    return true;
}

bool FontCache::Open(const std::string& path) {
    _fonts.clear();
    // Remembered numbers point into the list of paths, so both are emptied together.
    _faces.clear();
    _paths.clear();
    _open = false;
    if (!StartTtf()) return false;
    FontPtr probe(TTF_OpenFont(path.c_str(), PROBE_SIZE));
    if (!probe) {
        _error = "cannot open the font " + path + ": " + TTF_GetError();
        return false;
    }
    _paths.push_back(path);
    // The probe is kept as a usable font rather than opened again later.
    _fonts.emplace(KeyOf({Color{}, PROBE_SIZE}, 0), std::move(probe));
    _open = true;
    _error.clear();
    return true;
}

int FontCache::FaceIndex(const std::string& face) {
    if (face.empty()) return _open ? 0 : -1;
    if (auto it = _faces.find(face); it != _faces.end()) return it->second;
    int index = _open ? 0 : -1;
    if (const auto path = FindFont(face); path && StartTtf()) {
        if (FontPtr probe(TTF_OpenFont(path->c_str(), PROBE_SIZE)); probe) {
            // Face 0 stays the default's, even when the default did not open.
            if (_paths.empty()) _paths.emplace_back();
            index = static_cast<int>(_paths.size());
            _paths.push_back(*path);
        }
    }
    // A fallback is remembered too, so a missing face is looked up once until the next Open.
    _faces.emplace(face, index);
    return index;
}

TTF_Font* FontCache::Get(const TextStyle& style, int outline) {
    if (style.face < 0 || static_cast<std::size_t>(style.face) >= _paths.size()) return nullptr;
    const std::string& path = _paths[static_cast<std::size_t>(style.face)];
    if (path.empty()) return nullptr;
    const std::uint64_t key = KeyOf(style, outline);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second.get();
    // This closes every cached font, so a pointer from Get may be used only until a later call
    // that might open another one, measuring included.
    if (_fonts.size() >= MAX_OPEN_FONTS) _fonts.clear();
    FontPtr font(TTF_OpenFont(path.c_str(), std::clamp(style.size, 1, MAX_FONT_SIZE)));
    if (!font) return nullptr;
    TTF_SetFontStyle(font.get(), (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    if (outline > 0) TTF_SetFontOutline(font.get(), std::min(outline, MAX_OUTLINE));
    return _fonts.emplace(key, std::move(font)).first->second.get();
}

int FontCache::Width(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = Get(style);
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    // The copy adds the terminating zero that SDL_ttf needs and a string_view need not have.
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
