#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

// The POWER UPS tab's grid of deal cells, built into the store's deals panel.
void BuildDealsPanel(engine::TemplateBuilder& b, engine::GameObject& panel);
// The home deal tile and the two deal dialogs.
void RegisterDealTemplates();

}  // namespace game
