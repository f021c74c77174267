#pragma once

#include "engine/render/RichText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The font measurements a layout needs, in pixels; the renderer answers them from SDL_ttf.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual int Width(std::string_view utf8, const TextStyle& style) = 0;
    virtual int Ascent(const TextStyle& style) = 0;
    // The distance from one baseline to the next.
    virtual int LineHeight(const TextStyle& style) = 0;
};

struct TextLayoutOptions {
    std::optional<int> wrapWidth;  // none: lines break only at '\n'
    std::optional<int> maxHeight;  // none: every line; else the lines that fit whole
    float lineSpacing = 1;
    float alignX = 0;  // 0 left, 0.5 centred, 1 right
    int maxSide = 4096;  // what lies beyond this, across or down, is cut off
};

// A piece of one line in one style; x and y are its box's top-left, from the block's top-left.
struct PlacedText {
    std::string text;
    TextStyle style;
    int x = 0;
    int y = 0;
};

struct TextBlock {
    std::vector<PlacedText> pieces;
    int width = 0;
    int height = 0;
    bool wordSplit = false;  // a word too wide for the line was broken across lines
};

// No block lays out more than this much text: what follows is never shown (a block is at most
// maxSide pixels each way), and the layout stays bounded whatever the input.
constexpr std::size_t MAX_LAYOUT_BYTES = 1 << 16;

// The length of text's first MAX_LAYOUT_BYTES bytes at most, ending between code points.
std::size_t LayoutPrefixBytes(std::string_view text);

// Breaks runs into lines (at '\n', and at spaces to fit wrapWidth, inside a word only when it
// alone is too wide), aligns each line across the block and stacks them on shared baselines.
// Malformed UTF-8 reads as U+FFFD. Runs past MAX_LAYOUT_BYTES in all are cut there.
TextBlock LayoutText(const std::vector<TextRun>& runs, const TextLayoutOptions& layout, GlyphMetrics& metrics);

}  // namespace engine
