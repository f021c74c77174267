#pragma once

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"

namespace game {

class OpenTradeCentralAnimationHandler;

// The trade composer and its confirmation pop-up (ComposeTemplates.cpp).
void RegisterComposeTemplates();

// The centre indicator "Centre" under parent: a glow and its four icons.
OpenTradeCentralAnimationHandler& BuildCentreIndicator(engine::TemplateBuilder& b, engine::GameObject& parent,
                                                       const engine::Layout& layout);

}  // namespace game
