#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace engine {

// The type names of an object's components (the transform left out), joined by commas.
std::string ComponentNames(const GameObject& go);
// Tabs and line breaks as \t and \n, so a text stays on its dump line.
std::string EscapeForDump(const std::string& text);

}  // namespace engine
