#pragma once

#include "src/ui/Theme.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutTypes.h"

#include <functional>
#include <string>

namespace engine {
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

namespace game::market {

// A band of height at top across the parent, inset by the theme's margin.
engine::Layout Band(float top, float height);
engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                    const std::string& text, const engine::Layout& layout, FontRole role);

// A label of role in colour, aligned so, at layout.
engine::Text& Line(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& text,
                   FontRole role, const engine::Layout& layout, engine::Color colour, engine::TextAnchor alignment);

// A searchable grid filling panel above bottomSpace: the search field, a hidden "Templates"
// holder for the cell template, the empty-list text and the grid of columns cells.
struct SearchGrid {
    engine::InputField* search = nullptr;
    engine::GameObject* templates = nullptr;
    engine::Text* empty = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;
};
SearchGrid BuildSearchGrid(engine::TemplateBuilder& b, engine::GameObject& panel, const std::string& emptyText,
                           engine::Vector2 cellSize, int columns, float bottomSpace,
                           std::function<void(const std::string&)> onSearch);

}  // namespace game::market
