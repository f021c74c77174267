#pragma once

#include "src/ui/Theme.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
struct Layout;
class TemplateBuilder;
class Text;
}  // namespace engine

namespace game::pwui {

// A text of the theme's role.
engine::Text& Label(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name, const std::string& text,
                    FontRole role, const engine::Layout& at);
// A list that scrolls up and down, its rows one under another; returns where the rows go.
engine::GameObject& RowList(engine::TemplateBuilder& b, engine::GameObject& parent, const std::string& name,
                            const engine::Layout& at, float spacing);

// What the screens set on their optional references: nothing when one is missing.
void Say(const engine::Ref<engine::Text>& label, const std::string& text);
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
// The object grows back to its size from fromScale, with a little overshoot.
void PopIn(engine::GameObject& object, float fromScale);

}  // namespace game::pwui
