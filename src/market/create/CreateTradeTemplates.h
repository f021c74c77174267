#pragma once

#include "engine/resources/TemplateBuilder.h"

namespace game {

// The trade scene's create tab under parent, below top (CreateTradeTemplates.cpp).
engine::GameObject& BuildCreateTradeTab(engine::TemplateBuilder& b, engine::GameObject& parent, float top);
// The partner picker's screen (FriendSelectionTemplate.cpp).
void RegisterFriendSelectionTemplates();

}  // namespace game
