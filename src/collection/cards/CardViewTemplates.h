#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

// Registers the card views' templates: the full card, the tiles, the duplicate-copy list and
// the showcase cell.
void RegisterCardViewTemplates();

// The full card (BigCardTemplate.cpp).
engine::GameObject& BuildAlbumCardPanel(engine::TemplateBuilder& b);
// The card back under parent, filling it (CardBackTemplate.cpp).
engine::GameObject& BuildCardBack(engine::TemplateBuilder& b, engine::GameObject& parent);
// The tiles (SmallCardCellTemplate.cpp).
engine::GameObject& BuildSmallCardCell(engine::TemplateBuilder& b);
engine::GameObject& BuildSmallCardCellView(engine::TemplateBuilder& b);
engine::GameObject& BuildCardCell(engine::TemplateBuilder& b);
// The duplicate-copy list and its row, and the showcase cell (ConsolidatedTemplate.cpp).
engine::GameObject& BuildConsolidatedView(engine::TemplateBuilder& b);
engine::GameObject& BuildConsolidatedCardCell(engine::TemplateBuilder& b);
engine::GameObject& BuildShowcaseCardCell(engine::TemplateBuilder& b);

}  // namespace game
