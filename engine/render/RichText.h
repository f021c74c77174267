#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a stretch of a label is drawn.
struct TextStyle {
    Color color;
    int size = 30;
    bool bold = false;
    bool italic = false;
    int face = 0;  // the renderer's number for the label's font face; 0 the default

    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;
};

// The largest font size drawn, in pixels; bigger sizes (from the label or a tag) are drawn at it.
constexpr int MAX_FONT_SIZE = 512;

// Splits a label into runs, honouring the tags Text recognises: <b>, <i>, <size=N> and
// <color=X> (an HTML colour: #RGB[A], #RRGGBB[AA] or a name) with their closing tags.
// Tags nest; a closing tag without its opening one is dropped; a colour or size that does not
// parse keeps the current one. Without rich text the whole text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText);

}  // namespace engine
