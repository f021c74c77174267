#pragma once

#include "engine/core/GameObject.h"
#include "engine/resources/TemplateBuilder.h"

namespace game {

class RunningViewPanel;

// The running panel's band of both players (picture, name, round markers, bars and the turn
// header under each) and its turn timer with the pointer; their references go on the panel.
void BuildBattlePlayers(engine::TemplateBuilder& b, engine::GameObject& root, RunningViewPanel& panel);
// The turn timer on a track centred at y from the panel's top.
void BuildTurnTimer(engine::TemplateBuilder& b, engine::GameObject& root, RunningViewPanel& panel, float y);

}  // namespace game
