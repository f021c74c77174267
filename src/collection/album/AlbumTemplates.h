#pragma once

#include "engine/resources/TemplateBuilder.h"

namespace game {

class CollectionsRewardPopup;
struct YearBarBands;
class YearBarCell;

}  // namespace game

namespace engine {
class InputField;
class ScrollRect;
class Text;
}

namespace game {

// The album screen, its collections tab, tiles, year bar, reward pop-up and sub-collection list.
void RegisterAlbumTemplates();
void RegisterCollectionTemplates();
void RegisterCollectionGroupViewTemplates();
void RegisterCollectionRewardTemplates();
// The card panel, the starred lists and the all-cards year label (CardListTemplates.cpp).
void RegisterCardListTemplates();

// A year bar's scroll view centred on the bar, with the band markers its script reads.
void LayOutYearBar(engine::TemplateBuilder& b, engine::ScrollRect& scroll, engine::GameObject& bar, YearBarBands& bands);
// A year cell's face on year's object: a pill button that taps it, and its label "Text".
engine::Text& YearCellFace(engine::TemplateBuilder& b, YearBarCell& year);
// A search pill on the theme: a raised field with a muted hint.
void StyleSearchField(engine::InputField& field);
// The reward pop-up under parent, hidden.
CollectionsRewardPopup& BuildRewardPopup(engine::TemplateBuilder& b, engine::GameObject& parent);

}  // namespace game
