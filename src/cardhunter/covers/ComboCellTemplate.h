#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

#include <string>

namespace game {

class StoreComboItem;

inline constexpr float COMBO_CELL_HEIGHT = 440;

// The covers pop-up's cell for bundle index, a row below the ones before it, under parent.
StoreComboItem& BuildComboCell(engine::TemplateBuilder& b, engine::GameObject& parent, int index);
// Loads the bundle picture into the cell's "Icon/FlipPanel/Icon"; the shine hides once it is there.
void LoadComboPicture(StoreComboItem& cell, const std::string& url);

}  // namespace game
