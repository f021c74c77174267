#pragma once

#include "engine/render/TextFit.h"

#include <string>
#include <vector>

namespace engine {

class World;

// A layout fault on the screen: the object it concerns and what is wrong, with the rectangles.
struct LayoutFault {
    std::string path;
    std::string what;
};

// The layout faults of what the world shows now: siblings of a layout group, a table or a pool
// that overlap or do not line up; seen texts whose lines (texts: the renderer's measure of
// them) do not fit; controls partly off the screen or under a bar; pop-up texts that show
// nowhere. What a template declares it means to do (LayoutIntent) is no fault.
std::vector<LayoutFault> FindLayoutFaults(World& world, const std::vector<TextFit>& texts);

}  // namespace engine
