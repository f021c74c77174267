#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace game::compose {

// Grows or shrinks tiles to count copies of cache under content; made runs for each new tile
// with its index.
void SizeTilePool(std::vector<engine::Ref<engine::GameObject>>& tiles, std::size_t count, engine::GameObject* cache,
                  engine::GameObject* content, const std::function<void(engine::GameObject&, int)>& made);

// Wires the "Pick" button of a new tile to tapped with the tile's index.
void WirePickButton(engine::GameObject& tile, int index, std::function<void(int)> tapped);

}  // namespace game::compose
