#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class CardHunterUiManager;

// The HUD under the UI manager's object: cover counters, free covers, menu, venue panel, toast.
void BuildCardHunterHud(engine::TemplateBuilder& b, engine::GameObject& parent, CardHunterUiManager& manager);

}  // namespace game
