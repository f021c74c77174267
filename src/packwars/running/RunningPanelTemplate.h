#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class PackwarGameController;

// The running battle under parent: tab view 1 of the pack-wars screen.
engine::GameObject& BuildRunningViewPanel(engine::TemplateBuilder& b, engine::GameObject& parent,
                                          PackwarGameController& controller);

}  // namespace game
