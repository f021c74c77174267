#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {

// A button or toggle that would draw nothing a user can read or recognise.
struct BlankControl {
    std::string templatePath;  // empty for a tree given directly
    std::string path;          // of the control's object
};

// The buttons and toggles at or under root that show neither a label, an icon glyph nor a
// picture: under each (its own object included, whatever the control's ancestors) no active,
// enabled, visible text with a printable character, no image with vector art or a sprite with
// pixels, and no raw image with a texture. A plain coloured block does not count.
std::vector<BlankControl> FindBlankControls(const GameObject& root);

// Builds every registered template in a scratch world of the given screen size and collects
// their blank controls, in template order.
std::vector<BlankControl> AuditRegisteredTemplates(Vector2 screenSize = {1080, 1920});

}  // namespace engine
