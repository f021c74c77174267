#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutTypes.h"

#include <string>
#include <string_view>

namespace engine {

// A label. The text is kept as given, rich-text tags included (<b>, <i>, <size=40>,
// <color=#ff0000>); sizes are estimates from character counts and the font size.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    // Text from outside the app (other users, the network): shown as typed, rich text off.
    void SetPlainText(std::string text) {
        SetSupportRichText(false);
        SetText(std::move(text));
    }
    int fontSize() const { return _fontSize; }
    // At least 1.
    void SetFontSize(int size);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    HorizontalOverflow horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow) { _verticalOverflow = overflow; }
    bool supportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool on);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    // The face: a family the renderer looks up in the system fonts ("Bebas Neue", "Roboto",
    // "Roboto Medium", "DejaVu Sans", "Material Icons", "Noto Color Emoji") or a font file's
    // path. Empty, or not installed: the default face.
    const std::string& font() const { return _font; }
    void SetFont(std::string face);
    // An outline around the glyphs, in pixels at scale 1; 0 draws none.
    float outlineWidth() const { return _outlineWidth; }
    Color outlineColor() const { return _outlineColor; }
    void SetOutline(float width, Color color);

    // Best fit: the size shrinks from resizeTextMaxSize down to resizeTextMinSize until the text fits.
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool on) { _bestFit = on; }
    int resizeTextMinSize() const { return _bestFitMin; }
    int resizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextRange(int minSize, int maxSize);

    // The text as read on screen: without the rich-text tags when rich text is on.
    std::string VisibleText() const;
    static std::string StripRichText(std::string_view text);
    // A tag body with its name (the part before any '=') in lower case: tags match in any case.
    static std::string LowerTagName(std::string_view body);
    // The font size drawn: fontSize, or the best fit for the current rectangle.
    int ResolvedFontSize() const;
    // Width of the longest line; height of every line, wrapped at the current width when wrapping.
    float preferredWidth() const;
    float preferredHeight() const;

private:
    float WidthAt(int size) const;
    float HeightAt(int size, float width) const;

    std::string _text;
    int _fontSize = 30;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalOverflow _horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow _verticalOverflow = VerticalOverflow::Truncate;
    bool _supportRichText = true;
    float _lineSpacing = 1;
    std::string _font;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Black();
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;
};

}  // namespace engine
