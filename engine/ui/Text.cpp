/*
 * Estimates a label's size from code point counts and the font size, not from real glyph widths.
 * The text loses its rich-text tags when those are on, is split at newlines, and the line lengths
 * then give a width and height for a given font size. Best fit repeats these estimates at falling
 * sizes until the rectangle holds the text. Changing the text, face, size, wrapping or spacing
 * raises the layout version that UI caches compare against.
 */
#include "engine/ui/Text.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/UiVersion.h"
#include "engine/formats/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Average advance of a glyph and height of a line, in font sizes.
constexpr float GLYPH_ADVANCE = 0.5f;
constexpr float LINE_HEIGHT = 1.2f;
// Wider outlines are drawn at this width.
constexpr float MAX_OUTLINE = 32;

// The length of a rich-text tag starting at text[0] ('<'), or 0 when it is not one.
std::size_t TagLength(std::string_view text) {
    // Stops at the next '<' as well, so a long run of them is read once, not once each.
    const auto close = text.find_first_of("<>", 1);
    // Another '<' before the '>' means this one opens no tag: in "<a<b>" the first stays as text
    // and the second is tried by itself.
    if (close == std::string_view::npos || text[close] != '>') return 0;
    const std::string name = Text::LowerTagName(text.substr(1, close - 1));
    const std::string_view body = name;
    static constexpr std::string_view PLAIN[] = {"b", "/b", "i", "/i", "/size", "/color"};
    for (auto tag : PLAIN)
        if (body == tag) return close + 1;
    static constexpr std::string_view VALUED[] = {"size=", "color="};
    // At least one character must follow the '=': "<size=40>" gives 9, while "<size=>" gives 0 and
    // stays visible. The value itself is not checked.
    for (auto tag : VALUED)
        if (body.size() > tag.size() && body.substr(0, tag.size()) == tag) return close + 1;
    return 0;
}

// Code points of each line of already visible text.
std::vector<std::size_t> LineLengths(std::string_view visible) {
    // Ends up with at least one entry: empty text gives {0} and "ab\n" gives {2, 0}.
    std::vector<std::size_t> lengths;
    std::size_t start = 0;
    while (true) {
        const auto end = visible.find('\n', start);
        const auto line = visible.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        lengths.push_back(detail::CountCodePoints(line));
        if (end == std::string_view::npos) return lengths;
        start = end + 1;
    }
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    detail::MarkLayoutDirty();
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == _fontSize) return;
    _fontSize = size;
    detail::MarkLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    _horizontalOverflow = overflow;
    detail::MarkLayoutDirty();
}

void Text::SetSupportRichText(bool on) {
    _supportRichText = on;
    detail::MarkLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = std::isfinite(spacing) ? std::max(0.0f, spacing) : 1.0f;
    detail::MarkLayoutDirty();
}

void Text::SetFont(std::string face) {
    if (face == _font) return;
    _font = std::move(face);
    detail::MarkLayoutDirty();
}

void Text::SetOutline(float width, Color color) {
    _outlineWidth = std::isfinite(width) ? std::clamp(width, 0.0f, MAX_OUTLINE) : 0.0f;
    _outlineColor = color;
}

void Text::SetResizeTextRange(int minSize, int maxSize) {
    _bestFitMin = std::max(1, minSize);
    // Raised to the minimum so the range is never inverted: (20, 5) becomes 20 to 20.
    _bestFitMax = std::max(_bestFitMin, maxSize);
}

std::string Text::LowerTagName(std::string_view body) {
    std::string out(body);
    // Without a '=' the npos is cut to the whole body. The value keeps its case: "SIZE=Ab" becomes
    // "size=Ab".
    const std::size_t end = std::min(out.find('='), out.size());
    for (std::size_t i = 0; i < end; ++i) out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
    return out;
}

std::string Text::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<')
            if (const auto length = TagLength(text.substr(i)); length > 0) {
                i += length;
                continue;
            }
        out += text[i++];
    }
    return out;
}

std::string Text::VisibleText() const { return _supportRichText ? StripRichText(_text) : _text; }

float Text::WidthAt(int size) const {
    const auto lengths = LineLengths(VisibleText());
    // LineLengths never returns an empty list, so the iterator can be read. Ten characters at size
    // 30 give 10 * 30 * 0.5 = 150.
    const std::size_t longest = *std::max_element(lengths.begin(), lengths.end());
    return static_cast<float>(longest) * static_cast<float>(size) * GLYPH_ADVANCE;
}

float Text::HeightAt(int size, float width) const {
    if (_text.empty()) return 0;
    const float charWidth = static_cast<float>(size) * GLYPH_ADVANCE;
    // A width below one character turns wrapping off, which also keeps perLine at 1 or more for
    // the division below.
    const bool wrap = _horizontalOverflow == HorizontalOverflow::Wrap && width >= charWidth;
    std::size_t lines = 0;
    for (const std::size_t length : LineLengths(VisibleText())) {
        if (!wrap || length == 0) {
            ++lines;
            continue;
        }
        const auto perLine = static_cast<std::size_t>(width / charWidth);
        // Rounds up: 25 characters at size 30 in a width of 150 have perLine 10 and take (25 + 9)
        // / 10 = 3 lines.
        lines += (length + perLine - 1) / perLine;
    }
    return static_cast<float>(lines) * static_cast<float>(size) * LINE_HEIGHT * _lineSpacing;
}

int Text::ResolvedFontSize() const {
    if (!_bestFit || !IsAttached()) return _fontSize;
    const Vector2 box = transform().size();
    // The minimum is returned unmeasured when nothing larger fits, so the text may still overflow
    // the box at that size.
    for (int size = _bestFitMax; size > _bestFitMin; --size) {
        const bool fitsWidth = _horizontalOverflow == HorizontalOverflow::Wrap || WidthAt(size) <= box.x;
        if (fitsWidth && HeightAt(size, box.x) <= box.y) return size;
    }
    return _bestFitMin;
}

float Text::preferredWidth() const { return WidthAt(_fontSize); }

float Text::preferredHeight() const {
    // A detached label gets width 0, which HeightAt treats as no wrapping.
    const float width = IsAttached() ? transform().size().x : 0.0f;
    return HeightAt(_fontSize, width);
}

}  // namespace engine
