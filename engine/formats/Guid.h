#pragma once

#include <string>

namespace engine {

// A new random (version 4) GUID, lower case 8-4-4-4-12.
std::string NewGuid();

}  // namespace engine
