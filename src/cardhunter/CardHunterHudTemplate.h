#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class CardHunterUiManager;

// The free-covers band above the bottom menu; the map ends above it, so no venue goes under it.
inline constexpr float REWARD_BAND_HEIGHT = 182;

// The HUD under the UI manager's object: cover counters, free covers, menu, venue panel, toast.
void BuildCardHunterHud(engine::TemplateBuilder& b, engine::GameObject& parent, CardHunterUiManager& manager);

}  // namespace game
