#pragma once

#include "src/cardhunter/map/MapLens.h"

#include "engine/ui/RawImage.h"

#include <vector>

namespace game {

// A square of the ground (centre and side in world units) seen through the lens, as a raw
// image's triangles over the whole screen: cells by cells, each cut where it passes behind the
// near plane, the cells wholly off one side of the screen left out. The picture's top is north.
std::vector<engine::MeshPoint> GroundMesh(const MapLens& lens, glm::vec2 centre, float side, int cells);

}  // namespace game
