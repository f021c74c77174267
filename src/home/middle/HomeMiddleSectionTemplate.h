#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class HomeView;

// The home screen's middle section in place of its module panel, which becomes the Activities
// page: the two tabs, the Rewards page with the streak strip and its three tiles.
void BuildHomeMiddleSection(engine::TemplateBuilder& b, engine::GameObject& root, HomeView& view,
                            engine::GameObject& modulesPanel);

}  // namespace game
