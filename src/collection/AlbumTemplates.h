#pragma once

#include "engine/resources/TemplateBuilder.h"

namespace game {

class CollectionsRewardPopup;

}  // namespace game

namespace engine {
class InputField;
}

namespace game {

// The album screen, its collections tab, tiles, year bar, reward pop-up and sub-collection list.
void RegisterAlbumTemplates();
void RegisterCollectionTemplates();
void RegisterCollectionGroupViewTemplates();
void RegisterCollectionRewardTemplates();
// The card panel, the starred lists and the all-cards year label (CardListTemplates.cpp).
void RegisterCardListTemplates();

// A search pill on the theme: a raised field with a muted hint.
void StyleSearchField(engine::InputField& field);
// The reward pop-up under parent, hidden.
CollectionsRewardPopup& BuildRewardPopup(engine::TemplateBuilder& b, engine::GameObject& parent);

}  // namespace game
