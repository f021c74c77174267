#pragma once

#include "src/model/Card.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

inline constexpr float CARD_TILE_WIDTH = 320;
inline constexpr float CARD_TILE_HEIGHT = 470;

// A card tile: "Views" with the thumbnail "Front", its loading shine and "NameText".
engine::GameObject& BuildCardTile(engine::TemplateBuilder& b, engine::GameObject& parent);
// A virtualised grid of tiles, three a row, named "Grid", under parent.
engine::GameObject& BuildCardGrid(engine::TemplateBuilder& b, engine::GameObject& parent, engine::GameObject& prefab);
// Shows the card's name, and its thumbnail when loadImage (the grid loads its own).
void LoadCardTile(engine::GameObject& tile, const Card& card, bool loadImage);

}  // namespace game
