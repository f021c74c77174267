#pragma once

#include "engine/resources/TemplateBuilder.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Toggle;
}

namespace game {

class TCCardCell;

// The trade screens' templates: the scene's main screen, the details, the new-cards pop-up
// and the intro (TradeSceneTemplate.cpp, TradeDetailsTemplate.cpp).
void RegisterTradeTemplates();
void RegisterTradeDetailsTemplates();

// A small card picture of width x height at x, y (its centre, from the parent's top left).
TCCardCell& BuildCardCell(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, float x,
                          float y, float width, float height);
// A tab on the theme: its face stretched, the Secondary mark while on, a button label.
void StyleTab(engine::Toggle& toggle);
// A titled strip of the nine card pictures of one side of a trade, y from the parent's top.
void BuildCardStrip(engine::TemplateBuilder& b, engine::GameObject& views, const std::string& name, const std::string& title,
                    float y, std::vector<engine::Ref<TCCardCell>>& slots);
// The trade row, inactive under parent (a list's cell template, or the details' header).
engine::GameObject& BuildTradeRow(engine::TemplateBuilder& b, engine::GameObject& parent);

}  // namespace game
