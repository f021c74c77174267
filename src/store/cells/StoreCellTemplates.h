#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

#include <string>

// The store's cells and the grid lists that show them, built into the templates that use them.
namespace game::storeui {

// The cells, under parent (an inactive holder of templates).
engine::GameObject& BuildPackCell(engine::TemplateBuilder& b, engine::GameObject& parent);
engine::GameObject& BuildBoxCell(engine::TemplateBuilder& b, engine::GameObject& parent);
engine::GameObject& BuildVIPCell(engine::TemplateBuilder& b, engine::GameObject& parent);
engine::GameObject& BuildCoinsCell(engine::TemplateBuilder& b, engine::GameObject& parent);
engine::GameObject& BuildBrandCell(engine::TemplateBuilder& b, engine::GameObject& parent);

// A vertical grid of cells from prefab, two a row, on an inactive scroll list; the caller adds
// its panel and grid, then activates it.
engine::GameObject& BuildGrid(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                              const engine::Layout& layout, engine::GameObject& prefab, int cellHeight);
// The empty-list notice of a list.
engine::Text& Notice(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name);
// The height of the parent, two cells wide, centred.
engine::Layout Columns();
// A layout filling the parent but for top and bottom margins.
engine::Layout Inset(float top, float bottom);

inline constexpr int CELL_WIDTH = 500;
inline constexpr int PACK_CELL_HEIGHT = 760;
inline constexpr int COIN_CELL_HEIGHT = 860;
inline constexpr int BRAND_CELL_WIDTH = 360;

}  // namespace game::storeui
