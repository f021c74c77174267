#pragma once

#include "engine/resources/TemplateBuilder.h"

#include <string>

namespace game {

class CardsTableView;
class OpenTradeCentralAnimationHandler;

// The trade composer and its confirmation pop-up (ComposeTemplates.cpp).
void RegisterComposeTemplates();

// A card grid of tiles with trade buttons under a search field, from top down to the buttons.
CardsTableView& BuildCardPicker(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, float top);

// The centre indicator at top: a glow behind the logo, both arrows and the check mark.
OpenTradeCentralAnimationHandler& BuildCentreIcon(engine::TemplateBuilder& b, engine::GameObject& root, float top);

}  // namespace game
