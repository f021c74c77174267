#pragma once

#include "engine/resources/TemplateBuilder.h"

namespace game {

class CollectionsRewardPopup;

// The album screen, its collections tab, tiles, year bar, reward pop-up and sub-collection list.
void RegisterAlbumTemplates();
void RegisterCollectionTemplates();
void RegisterCollectionGroupViewTemplates();
void RegisterCollectionRewardTemplates();

// The reward pop-up under parent, hidden.
CollectionsRewardPopup& BuildRewardPopup(engine::TemplateBuilder& b, engine::GameObject& parent);

}  // namespace game
