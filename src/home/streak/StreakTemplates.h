#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class StreakRewardCell;

// A day cell of the login streak under parent, side long.
StreakRewardCell& BuildStreakCell(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                                  const engine::Layout& layout);
// The streak pop-up.
void RegisterStreakTemplates();

}  // namespace game
