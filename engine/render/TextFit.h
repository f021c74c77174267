#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
}

namespace engine {

// How a drawn text's lines, all of them, compare with its rectangle (for the layout check).
struct TextFit {
    const GameObject* object = nullptr;  // the text's, valid while the world is unchanged
    std::string path;   // of the text's object
    std::string text;   // as read on screen
    Rect box;           // its rectangle on the frame, in pixels, rows from the top
    Rect lines;         // where its drawn lines land, the same way
    int width = 0;      // of its widest laid-out line
    int height = 0;     // of all its laid-out lines
    bool wordSplit = false;  // a word too wide for the rectangle was broken across lines
};

}  // namespace engine
