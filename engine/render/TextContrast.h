#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

class GameObject;

// The WCAG relative luminance of an opaque colour, 0 (black) to 1 (white).
float RelativeLuminance(Color color);
// The WCAG contrast ratio of two opaque colours, 1 to 21.
float ContrastRatio(Color a, Color b);
// What WCAG AA asks of a text of that pixel size: 4.5, or 3 for large text (24 pixels and up).
float RequiredContrast(int pixelSize);

// How well a drawn text stands out from what is drawn beneath it.
struct TextContrast {
    std::string path;     // of the text's object
    const GameObject* object = nullptr;  // the text's object; read it before the tree changes
    std::string text;     // as read on screen
    int pixelSize = 0;    // the font size drawn
    float ratio = 21;     // reached by nine in ten of the pixels beneath its box (or against its outline)
    float required = 4.5f;
    bool passes() const { return ratio >= required; }
};

}  // namespace engine
